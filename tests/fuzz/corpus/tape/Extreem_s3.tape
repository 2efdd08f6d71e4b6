; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
56 -right
60 +right
68 +left
68 -right
76 -left
80 +left
116 -left
116 +right
140 -right
144 +right
148 -right
152 +right
184 -right
end
tape difficulty 4 mirror yes
1 +left
56 -left
60 +left
68 -left
68 +right
76 -right
80 +right
116 +left
116 -right
140 -left
144 +left
148 -left
152 +left
184 -left
end
