; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
40 -right
44 +left
48 -left
48 +right
52 +left
52 -right
80 -left
84 +left
88 -left
92 +left
100 -left
100 +right
148 +left
148 -right
152 -left
156 +left
204 -left
204 +right
208 -right
212 +right
228 -right
232 +right
276 -right
end
tape difficulty 4 mirror yes
1 +left
40 -left
44 +right
48 -right
48 +left
52 +right
52 -left
100 -right
100 +left
148 +right
148 -left
156 -right
160 +right
208 +left
208 -right
276 -left
end
