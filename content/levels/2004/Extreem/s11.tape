; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
40 -right
44 +left
48 -left
48 +right
52 +left
52 -right
100 -left
100 +right
148 +left
148 -right
156 -left
160 +left
208 -left
216 +right
end
tape difficulty 4 mirror yes
1 +left
12 -left
16 +left
20 -left
24 +left
28 -left
32 +left
48 -left
48 +right
52 -right
56 +right
76 -right
80 +right
100 +left
100 -right
128 -left
132 +left
148 -left
148 +right
152 -right
160 +right
208 -right
216 +left
end
