; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
33 -right
36 +right
51 +fire
52 -fire
63 -right
69 +left
81 -left
87 +left
111 +fire
112 -fire
132 -left
138 +right
189 +fire
190 -fire
201 -right
end
tape difficulty 4 mirror yes
1 +left
44 -left
44 +right
48 +left
48 -right
52 +fire
53 -fire
64 -left
68 +right
76 -right
80 +right
100 -right
104 +right
112 +fire
113 -fire
128 -right
140 +left
188 +fire
189 -fire
end
