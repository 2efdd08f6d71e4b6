; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
52 -right
60 +right
76 +left
76 -right
124 -left
136 +left
144 -left
144 +right
192 -right
196 +left
244 -left
end
tape difficulty 4 mirror yes
1 +left
48 -left
52 +right
56 -right
60 +left
76 -left
80 +right
132 -right
136 +right
144 +left
144 -right
192 -left
196 +right
244 -right
end
