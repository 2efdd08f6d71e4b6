; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +left
12 -left
16 +left
20 -left
20 +right
40 -right
44 +left
48 -left
52 +right
88 +left
88 -right
132 -left
136 +right
144 -right
148 +right
160 -right
164 +right
200 -right
204 +left
264 -left
end
tape difficulty 4 mirror yes
1 +right
12 -right
16 +right
20 +left
20 -right
40 -left
44 +right
48 -right
52 +left
88 -left
88 +right
132 -right
136 +left
144 -left
148 +left
160 -left
164 +left
204 -left
208 +right
216 -right
220 +right
264 -right
end
