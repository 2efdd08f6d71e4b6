; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 3 mirror no
1 +right
16 +left
16 -right
40 -left
40 +right
64 -right
68 +right
72 -right
76 +right
end
tape difficulty 3 mirror yes
1 +left
16 -left
16 +right
40 +left
40 -right
64 -left
68 +left
72 -left
76 +left
end
