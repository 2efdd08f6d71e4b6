; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
12 -right
12 +left
16 +right
16 -left
20 +fire
21 -fire
24 -right
28 +right
56 -right
60 +left
84 -left
88 +left
116 -left
124 +right
176 -right
184 +left
244 -left
248 +right
272 +fire
273 -fire
300 -right
end
tape difficulty 4 mirror yes
1 +left
12 -left
12 +right
16 +left
16 -right
20 +fire
21 -fire
24 -left
28 +left
56 -left
60 +right
84 -right
88 +right
116 -right
124 +left
176 -left
184 +right
244 -right
248 +left
272 +fire
273 -fire
300 -left
end
