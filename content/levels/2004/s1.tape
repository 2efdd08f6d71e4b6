; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +right
64 -right
72 +left
136 -left
144 +right
200 -right
200 +fire
201 -fire
208 +left
228 -left
232 +right
240 -right
244 +right
256 -right
260 +right
264 -right
268 +right
280 -right
288 +left
end
tape difficulty 3 mirror yes
1 +left
64 -left
72 +right
136 -right
144 +left
200 -left
200 +fire
201 -fire
208 +right
228 -right
232 +left
240 -left
244 +left
256 -left
260 +left
264 -left
268 +left
280 -left
288 +right
end
