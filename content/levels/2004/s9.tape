; winning key changes by tick of play, found by tools/level_verifier or a guided search
tape difficulty 3 mirror no
1 +right
8 -right
8 +fire
9 -fire
12 +right
40 -right
52 +left
80 +fire
81 -fire
92 +fire
93 -fire
112 -left
116 +left
120 -left
120 +right
152 -right
160 +right
176 -right
180 +left
232 -left
232 +right
256 -right
260 +right
end
tape difficulty 3 mirror yes
1 +left
8 +fire
9 -fire
36 -left
48 +right
60 -right
64 +right
80 -right
80 +fire
81 -fire
84 +right
92 -right
92 +fire
93 -fire
96 +right
116 +left
116 -right
156 -left
160 +left
176 -left
176 +right
228 -right
232 +left
240 -left
244 +left
256 -left
260 +left
end
