; winning key changes by tick of play, found by tools/level_verifier or a guided search
tape difficulty 3 mirror no
1 +right
8 -right
12 +right
52 -right
52 +fire
53 -fire
56 +fire
57 -fire
60 +right
68 -right
72 +left
92 -left
96 +left
100 -left
104 +left
120 -left
120 +right
144 -right
148 +right
end
tape difficulty 3 mirror yes
1 +left
8 -left
12 +left
52 -left
52 +fire
53 -fire
56 +fire
57 -fire
60 +left
68 -left
72 +right
116 -right
124 +left
148 -left
152 +left
end
