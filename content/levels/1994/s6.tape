; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
36 -right
44 +left
68 -left
72 +right
80 -right
84 +right
100 -right
104 +right
108 +left
108 -right
116 -left
120 +right
124 -right
128 +right
152 -right
end
tape difficulty 1 mirror yes
1 +left
36 -left
44 +right
68 -right
72 +left
80 -left
84 +left
100 -left
104 +left
108 +right
108 -left
116 -right
120 +left
124 -left
128 +left
152 -left
end
tape difficulty 2 mirror no
1 +right
36 -right
44 +left
68 -left
72 +right
80 -right
84 +right
100 -right
104 +right
108 +left
108 -right
116 -left
120 +right
124 -right
128 +right
152 -right
end
tape difficulty 2 mirror yes
1 +left
36 -left
44 +right
68 -right
72 +left
80 -left
84 +left
100 -left
104 +left
108 +right
108 -left
116 -right
120 +left
124 -left
128 +left
152 -left
end
