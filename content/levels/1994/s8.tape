; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
16 -right
20 +right
32 -right
36 +left
40 -left
40 +fire
41 -fire
48 +left
52 -left
52 +right
56 +left
56 -right
60 -left
60 +right
80 +left
80 -right
84 -left
88 +left
92 -left
92 +right
112 -right
end
tape difficulty 1 mirror yes
1 +left
16 -left
20 +left
32 -left
36 +right
40 -right
40 +fire
41 -fire
48 +right
52 -right
52 +left
56 +right
56 -left
60 -right
60 +left
80 +right
80 -left
84 -right
88 +right
92 -right
92 +left
112 -left
end
tape difficulty 2 mirror no
1 +right
16 -right
20 +right
32 -right
36 +left
40 -left
40 +fire
41 -fire
48 +left
52 -left
52 +right
56 +left
56 -right
60 -left
60 +right
80 +left
80 -right
84 -left
88 +left
92 -left
92 +right
112 -right
end
tape difficulty 2 mirror yes
1 +left
16 -left
20 +left
32 -left
36 +right
40 -right
40 +fire
41 -fire
48 +right
52 -right
52 +left
56 +right
56 -left
60 -right
60 +left
80 +right
80 -left
84 -right
88 +right
92 -right
92 +left
112 -left
end
