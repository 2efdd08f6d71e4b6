; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +left
28 -left
40 +fire
41 -fire
44 +right
60 -right
64 +left
72 -left
76 +left
92 -left
96 +left
120 -left
120 +right
124 -right
128 +right
148 -right
152 +right
188 -right
196 +left
end
tape difficulty 3 mirror yes
1 +right
28 -right
40 +left
40 +fire
41 -fire
56 -left
60 +right
68 -right
72 +right
112 -right
124 +left
144 -left
148 +left
184 -left
192 +right
end
