; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +left
14 -left
16 +left
18 -left
20 +left
26 -left
28 +right
30 -right
38 +left
38 +fire
39 -fire
64 -left
64 +right
72 -right
74 +right
92 -right
94 +right
100 -right
102 +right
132 +left
132 -right
200 -left
end
tape difficulty 3 mirror yes
1 +right
28 -right
40 +right
40 +fire
40 +fire
41 -fire
64 -right
68 +left
76 -left
80 +left
132 -left
140 +right
204 -right
end
