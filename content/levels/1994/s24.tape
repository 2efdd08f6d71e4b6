; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
60 -right
68 +left
128 -left
132 +left
136 -left
136 +right
168 +fire
169 -fire
200 +left
200 -right
208 -left
212 +left
232 -left
236 +fire
237 -fire
end
tape difficulty 1 mirror yes
1 +left
60 -left
68 +right
128 -right
132 +left
168 +fire
169 -fire
200 -left
200 +right
208 -right
212 +right
232 -right
236 +fire
237 -fire
end
tape difficulty 2 mirror no
1 +right
60 -right
68 +left
128 -left
132 +left
136 -left
136 +right
168 +fire
169 -fire
200 +left
200 -right
208 -left
212 +left
232 -left
236 +fire
237 -fire
end
tape difficulty 2 mirror yes
1 +left
60 -left
68 +right
128 -right
132 +left
168 +fire
169 -fire
200 -left
200 +right
208 -right
212 +right
232 -right
236 +fire
237 -fire
end
