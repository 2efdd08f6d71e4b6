; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
16 -right
20 +right
40 -right
44 +left
48 -left
48 +fire
49 -fire
52 +fire
53 -fire
60 +fire
61 -fire
64 +right
92 -right
92 +left
100 -left
104 +left
153 -left
157 +right
201 +left
201 -right
257 -left
end
tape difficulty 1 mirror yes
1 +left
16 -left
20 +left
40 -left
44 +right
48 -right
48 +fire
49 -fire
52 +fire
53 -fire
60 +fire
61 -fire
64 +left
92 +right
92 -left
152 -right
156 +left
172 -left
176 +left
200 -left
204 +right
259 -right
end
tape difficulty 2 mirror no
1 +right
16 -right
20 +right
40 -right
44 +left
48 -left
48 +fire
49 -fire
52 +fire
53 -fire
60 +fire
61 -fire
64 +right
92 -right
92 +left
100 -left
104 +left
153 -left
157 +right
201 +left
201 -right
257 -left
end
tape difficulty 2 mirror yes
1 +left
16 -left
20 +left
40 -left
44 +right
48 -right
48 +fire
49 -fire
52 +fire
53 -fire
60 +fire
61 -fire
64 +left
92 +right
92 -left
152 -right
156 +left
172 -left
176 +left
200 -left
204 +right
259 -right
end
