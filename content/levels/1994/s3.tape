; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +left
16 -left
24 +right
84 -right
92 +left
108 -left
108 +right
112 +left
112 -right
120 -left
124 +left
140 -left
144 +right
168 -right
end
tape difficulty 1 mirror yes
1 +right
16 -right
24 +left
84 -left
92 +right
108 -right
108 +left
112 +right
112 -left
120 -right
124 +right
140 -right
144 +left
168 -left
end
tape difficulty 2 mirror no
1 +left
16 -left
24 +right
84 -right
92 +left
108 -left
108 +right
112 +left
112 -right
120 -left
124 +left
140 -left
144 +right
168 -right
end
tape difficulty 2 mirror yes
1 +right
16 -right
24 +left
84 -left
92 +right
108 -right
108 +left
112 +right
112 -left
120 -right
124 +right
140 -right
144 +left
168 -left
end
