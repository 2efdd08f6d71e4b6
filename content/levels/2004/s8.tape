; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +right
12 -right
16 +right
20 -right
24 +right
24 +fire
25 -fire
52 +left
52 -right
56 -left
60 +right
64 +fire
65 -fire
72 +left
72 -right
132 -left
132 +right
160 +fire
161 -fire
180 +fire
181 -fire
192 -right
end
tape difficulty 3 mirror yes
1 +left
12 -left
16 +left
20 -left
24 +left
24 +fire
25 -fire
52 -left
52 +right
56 -right
60 +left
64 +fire
65 -fire
72 -left
72 +right
132 +left
132 -right
160 +fire
161 -fire
180 +fire
181 -fire
192 -left
end
