; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
48 -right
56 +left
96 -left
96 +right
96 +fire
97 -fire
100 +left
100 -right
104 -left
108 +right
160 -right
160 +fire
161 -fire
168 +left
220 -left
220 +fire
221 -fire
228 +right
240 +left
240 -right
268 -left
end
tape difficulty 4 mirror yes
1 +left
48 -left
56 +right
96 +fire
97 -fire
104 +left
104 -right
152 -left
160 +fire
161 -fire
168 +right
220 -right
220 +fire
221 -fire
228 +left
240 -left
240 +right
268 -right
end
