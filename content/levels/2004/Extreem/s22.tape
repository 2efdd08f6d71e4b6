; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
12 +left
12 -right
16 -left
16 +right
52 +fire
53 -fire
68 +left
68 -right
84 -left
84 +right
88 +left
88 -right
112 +fire
113 -fire
120 -left
120 +right
124 +left
124 -right
132 -left
140 +right
156 -right
160 +right
180 +fire
181 -fire
204 -right
end
tape difficulty 4 mirror yes
1 +left
12 -left
16 +left
20 -left
24 +left
52 +fire
53 -fire
64 -left
68 +right
84 -right
88 +right
112 +fire
113 -fire
128 -right
140 +left
164 -left
164 +right
168 +left
168 -right
180 +fire
181 -fire
204 -left
end
