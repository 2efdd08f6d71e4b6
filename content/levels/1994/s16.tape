; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
16 -right
20 +right
24 -right
28 +right
68 +left
68 -right
end
tape difficulty 1 mirror yes
1 +left
16 -left
20 +left
24 -left
28 +left
68 -left
68 +right
end
tape difficulty 2 mirror no
1 +right
16 -right
20 +right
24 -right
28 +right
68 +left
68 -right
end
tape difficulty 2 mirror yes
1 +left
16 -left
20 +left
24 -left
28 +left
68 -left
68 +right
end
