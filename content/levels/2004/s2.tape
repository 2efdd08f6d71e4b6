; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +left
24 -left
24 +right
52 -right
56 +left
64 -left
64 +right
68 -right
72 +left
80 -left
124 +left
128 -left
128 +right
140 -right
212 +right
224 -right
228 +right
232 -right
232 +fire
233 -fire
236 +right
240 -right
244 +right
end
tape difficulty 3 mirror yes
1 +right
24 +left
24 -right
52 -left
64 +right
72 -right
76 +left
80 -left
80 +right
88 +left
88 -right
96 -left
96 +right
104 +left
104 -right
112 -left
112 +right
120 -right
128 +left
132 -left
132 +right
136 +left
136 -right
140 -left
212 +left
220 -left
224 +left
232 +fire
233 -fire
end
