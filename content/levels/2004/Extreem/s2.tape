; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
64 -right
72 +left
136 -left
end
tape difficulty 4 mirror yes
1 +left
32 -left
36 +left
40 -left
44 +left
64 -left
72 +right
88 -right
92 +right
136 -right
end
