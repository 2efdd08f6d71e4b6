; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +right
40 +left
40 -right
76 -left
80 +right
132 -right
136 +right
140 -right
end
tape difficulty 3 mirror yes
1 +left
40 +right
40 -left
76 -right
80 +left
132 -left
136 +left
140 -left
end
