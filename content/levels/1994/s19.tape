; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
44 +left
44 -right
44 +fire
45 -fire
68 -left
72 +left
80 -left
80 +right
104 -right
104 +fire
105 -fire
112 +left
124 -left
128 +right
132 -right
136 +right
160 -right
end
tape difficulty 1 mirror yes
1 +left
16 -left
20 +left
24 -left
28 +left
44 -left
44 +right
44 +fire
45 -fire
64 -right
72 +right
80 +left
80 -right
100 -left
108 +right
108 +fire
109 -fire
112 -right
116 +right
128 -right
132 +left
136 -left
140 +left
164 -left
end
tape difficulty 2 mirror no
1 +right
44 +left
44 -right
44 +fire
45 -fire
68 -left
72 +left
80 -left
80 +right
104 -right
104 +fire
105 -fire
112 +left
124 -left
128 +right
132 -right
136 +right
160 -right
end
tape difficulty 2 mirror yes
1 +left
16 -left
20 +left
24 -left
28 +left
44 -left
44 +right
44 +fire
45 -fire
64 -right
72 +right
80 +left
80 -right
100 -left
108 +right
108 +fire
109 -fire
112 -right
116 +right
128 -right
132 +left
136 -left
140 +left
164 -left
end
