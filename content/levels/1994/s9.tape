; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +left
28 -left
32 +right
36 +left
36 -right
40 -left
40 +right
44 -right
52 +left
88 -left
92 +right
124 +left
124 -right
148 -left
end
tape difficulty 1 mirror yes
1 +right
28 -right
32 +left
36 -left
40 +left
44 -left
48 +right
88 -right
92 +left
112 -left
116 +left
120 -left
124 +right
128 -right
132 +right
148 -right
end
tape difficulty 2 mirror no
1 +left
28 -left
32 +right
36 +left
36 -right
40 -left
40 +right
44 -right
52 +left
88 -left
92 +right
124 +left
124 -right
148 -left
end
tape difficulty 2 mirror yes
1 +right
28 -right
32 +left
36 -left
40 +left
44 -left
48 +right
88 -right
92 +left
112 -left
116 +left
120 -left
124 +right
128 -right
132 +right
148 -right
end
