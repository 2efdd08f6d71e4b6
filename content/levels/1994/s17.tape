; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
32 -right
36 +right
40 +left
40 -right
48 -left
48 +right
52 -right
56 +left
64 -left
64 +right
68 +fire
69 -fire
end
tape difficulty 1 mirror yes
1 +left
32 -left
36 +left
40 -left
40 +right
48 +left
48 -right
52 -left
56 +right
64 +left
64 -right
68 +fire
69 -fire
end
tape difficulty 2 mirror no
1 +right
32 -right
36 +right
40 +left
40 -right
48 -left
48 +right
52 -right
56 +left
64 -left
64 +right
68 +fire
69 -fire
end
tape difficulty 2 mirror yes
1 +left
32 -left
36 +left
40 -left
40 +right
48 +left
48 -right
52 -left
56 +right
64 +left
64 -right
68 +fire
69 -fire
end
