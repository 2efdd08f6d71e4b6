; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
12 -right
16 +right
20 -right
28 +fire
29 -fire
36 +left
48 -left
52 +right
56 -right
60 +right
116 -right
124 +left
176 -left
184 +right
220 -right
end
tape difficulty 1 mirror yes
1 +left
12 -left
16 +left
20 -left
28 +fire
29 -fire
36 +right
48 -right
52 +left
56 -left
60 +left
116 -left
124 +right
140 -right
144 +right
180 +left
180 -right
220 -left
end
tape difficulty 2 mirror no
1 +right
12 -right
16 +right
20 -right
28 +fire
29 -fire
36 +left
48 -left
52 +right
56 -right
60 +right
116 -right
124 +left
176 -left
184 +right
220 -right
end
tape difficulty 2 mirror yes
1 +left
12 -left
16 +left
20 -left
28 +fire
29 -fire
36 +right
48 -right
52 +left
56 -left
60 +left
116 -left
124 +right
140 -right
144 +right
180 +left
180 -right
220 -left
end
