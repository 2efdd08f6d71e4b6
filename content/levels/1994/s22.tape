; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
52 -right
60 +left
128 -left
128 +right
136 -right
140 +right
144 -right
148 +right
160 +left
160 -right
160 +fire
161 -fire
184 -left
188 +fire
189 -fire
end
tape difficulty 1 mirror yes
1 +left
52 -left
60 +right
128 +left
128 -right
136 -left
140 +left
160 -left
160 +right
160 +fire
161 -fire
184 -right
188 +fire
189 -fire
end
tape difficulty 2 mirror no
1 +right
52 -right
60 +left
128 -left
128 +right
136 -right
140 +right
144 -right
148 +right
160 +left
160 -right
160 +fire
161 -fire
184 -left
188 +fire
189 -fire
end
tape difficulty 2 mirror yes
1 +left
52 -left
60 +right
128 +left
128 -right
136 -left
140 +left
160 -left
160 +right
160 +fire
161 -fire
184 -right
188 +fire
189 -fire
end
