; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
16 -right
20 +right
28 -right
32 +left
36 -left
36 +fire
37 -fire
44 +left
60 -left
64 +right
80 -right
84 +right
88 -right
end
tape difficulty 1 mirror yes
1 +left
16 -left
20 +left
28 -left
32 +right
36 -right
36 +fire
37 -fire
44 +right
60 -right
64 +left
80 -left
84 +left
88 -left
end
tape difficulty 2 mirror no
1 +right
16 -right
20 +right
28 -right
32 +left
36 -left
36 +fire
37 -fire
44 +left
60 -left
64 +right
80 -right
84 +right
88 -right
end
tape difficulty 2 mirror yes
1 +left
16 -left
20 +left
28 -left
32 +right
36 -right
36 +fire
37 -fire
44 +right
60 -right
64 +left
80 -left
84 +left
88 -left
end
