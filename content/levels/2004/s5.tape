; winning key changes by tick of play, found by tools/level_verifier or a guided search
tape difficulty 3 mirror no
1 +left
28 -left
40 +left
40 +fire
41 -fire
52 -left
56 +left
60 -left
64 +left
68 -left
68 +right
92 -right
96 +right
132 -right
144 +left
end
tape difficulty 3 mirror yes
1 +right
28 -right
40 +fire
41 -fire
44 +right
56 -right
60 +right
64 -right
68 +right
72 +left
72 -right
100 -left
104 +left
132 -left
136 +left
140 -left
148 +right
end
