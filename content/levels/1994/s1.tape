; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
60 -right
64 +left
72 -left
76 +left
88 -left
92 +left
96 -left
100 +left
136 -left
end
tape difficulty 1 mirror yes
1 +left
60 -left
60 +right
64 -right
68 +left
72 -left
72 +right
76 -right
80 +right
92 -right
96 +right
136 -right
end
tape difficulty 2 mirror no
1 +right
60 -right
64 +left
72 -left
76 +left
88 -left
92 +left
96 -left
100 +left
136 -left
end
tape difficulty 2 mirror yes
1 +left
60 -left
60 +right
64 -right
68 +left
72 -left
72 +right
76 -right
80 +right
92 -right
96 +right
136 -right
end
