; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
4 +right
4 +fire
5 -fire
20 +left
20 -right
24 -left
24 +right
28 +left
28 -right
96 -left
100 +right
132 -right
136 +right
152 +fire
153 -fire
164 -right
172 +left
176 -left
180 +left
212 +fire
213 -fire
224 -left
225 +right
229 -right
233 +right
end
tape difficulty 1 mirror yes
1 +left
4 +fire
5 -fire
24 -left
28 +right
96 -right
100 +left
148 +fire
149 -fire
164 -left
176 +right
208 +fire
209 -fire
220 -right
224 +left
232 -left
236 +left
268 -left
end
tape difficulty 2 mirror no
4 +right
4 +fire
5 -fire
20 +left
20 -right
24 -left
24 +right
28 +left
28 -right
96 -left
100 +right
132 -right
136 +right
152 +fire
153 -fire
164 -right
172 +left
176 -left
180 +left
212 +fire
213 -fire
224 -left
225 +right
229 -right
233 +right
end
tape difficulty 2 mirror yes
1 +left
4 +fire
5 -fire
24 -left
28 +right
96 -right
100 +left
148 +fire
149 -fire
164 -left
176 +right
208 +fire
209 -fire
220 -right
224 +left
232 -left
236 +left
268 -left
end
