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
136 +right
188 +fire
189 -fire
200 -right
end
tape difficulty 4 mirror yes
1 +left
33 -left
36 +left
51 +fire
52 -fire
63 -left
69 +right
81 -right
87 +right
111 +fire
112 -fire
132 -right
138 +left
188 +fire
189 -fire
end
