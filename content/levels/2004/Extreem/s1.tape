; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
16 -right
20 +right
20 +fire
21 -fire
24 -right
28 +right
64 -right
72 +left
84 -left
84 +right
88 +left
88 -right
108 -left
108 +fire
109 -fire
112 +right
132 -right
140 +left
168 -left
172 +left
176 -left
176 +right
188 -right
192 +left
220 -left
end
tape difficulty 4 mirror yes
1 +left
16 -left
20 +left
20 +fire
21 -fire
24 -left
28 +left
64 -left
72 +right
84 -right
88 +right
92 -right
96 +right
108 -right
108 +fire
109 -fire
112 +left
132 -left
140 +right
168 -right
172 +left
184 -left
196 +right
220 -right
end
