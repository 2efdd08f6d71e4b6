; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
12 +left
12 -right
16 -left
16 +right
20 -right
20 +fire
21 -fire
24 +right
28 -right
32 +right
60 +left
60 -right
88 -left
92 +left
120 -left
128 +right
180 -right
188 +left
248 -left
252 +right
268 -right
272 +right
276 -right
276 +fire
277 -fire
280 +right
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
252 +left
272 +fire
273 -fire
end
