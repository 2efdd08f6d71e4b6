; winning key changes by tick of play, found by tools/level_verifier or a guided search
tape difficulty 3 mirror no
1 +right
8 -right
12 +right
36 -right
36 +fire
37 -fire
44 +left
52 -left
56 +right
76 -right
80 +right
92 -right
92 +fire
93 -fire
96 +right
104 +left
104 -right
132 -left
136 +left
160 -left
164 +fire
165 -fire
172 +right
end
tape difficulty 3 mirror yes
1 +left
8 -left
12 +left
36 -left
36 +fire
37 -fire
44 +right
52 -right
56 +left
72 -left
84 +left
92 +fire
93 -fire
104 -left
104 +right
132 -right
136 +right
164 -right
164 +fire
165 -fire
172 +left
end
