; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
28 +left
28 -right
32 -left
32 +right
36 +fire
37 -fire
64 -right
72 +left
92 -left
96 +left
116 +fire
117 -fire
136 -left
end
tape difficulty 1 mirror yes
1 +left
28 -left
28 +right
32 +left
32 -right
36 +fire
37 -fire
64 -left
72 +right
92 -right
96 +right
116 +fire
117 -fire
136 -right
end
tape difficulty 2 mirror no
1 +right
28 +left
28 -right
32 -left
32 +right
36 +fire
37 -fire
64 -right
72 +left
92 -left
96 +left
116 +fire
117 -fire
136 -left
end
tape difficulty 2 mirror yes
1 +left
28 -left
28 +right
32 +left
32 -right
36 +fire
37 -fire
64 -left
72 +right
92 -right
96 +right
116 +fire
117 -fire
136 -right
end
