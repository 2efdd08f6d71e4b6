; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +left
64 -left
72 +right
136 -right
140 +left
156 -left
160 +left
172 +fire
173 -fire
180 +fire
181 -fire
208 -left
208 +right
236 -right
end
tape difficulty 1 mirror yes
1 +right
64 -right
72 +left
136 -left
144 +right
172 +fire
173 -fire
180 +fire
181 -fire
208 +left
208 -right
236 -left
end
tape difficulty 2 mirror no
1 +left
64 -left
72 +right
136 -right
140 +left
156 -left
160 +left
172 +fire
173 -fire
180 +fire
181 -fire
208 -left
208 +right
236 -right
end
tape difficulty 2 mirror yes
1 +right
64 -right
72 +left
136 -left
144 +right
172 +fire
173 -fire
180 +fire
181 -fire
208 +left
208 -right
236 -left
end
