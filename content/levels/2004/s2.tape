; winning key changes by tick of play, found by tools/level_verifier or a guided search
tape difficulty 3 mirror no
1 +right
40 +left
40 -right
76 -left
80 +right
104 -right
108 +right
112 -right
120 +right
124 -right
128 +right
132 -right
136 +right
end
tape difficulty 3 mirror yes
1 +left
40 -left
40 +right
76 -right
80 +left
132 -left
end
