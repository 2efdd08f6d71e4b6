; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +right
64 -right
72 +left
100 +fire
101 -fire
136 -left
140 +left
144 -left
144 +right
156 -right
160 +right
164 -right
164 +fire
165 -fire
168 +right
204 -right
212 +left
232 +fire
233 -fire
272 -left
276 +right
324 +fire
325 -fire
340 -right
end
tape difficulty 3 mirror yes
1 +left
64 -left
72 +right
100 -right
100 +fire
101 -fire
104 +right
108 -right
112 +right
136 -right
144 +left
164 +fire
165 -fire
204 -left
208 +right
224 -right
228 +right
232 +fire
233 -fire
268 -right
276 +left
324 +fire
325 -fire
340 -left
end
