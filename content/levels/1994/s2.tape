; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
64 -right
80 +left
end
tape difficulty 1 mirror yes
1 +left
64 -left
80 +right
end
tape difficulty 2 mirror no
1 +right
64 -right
80 +left
end
tape difficulty 2 mirror yes
1 +left
64 -left
80 +right
end
