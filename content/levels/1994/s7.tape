; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +right
32 -right
36 +right
40 +left
40 -right
60 -left
64 +left
108 -left
116 +right
132 -right
136 +right
156 -right
end
tape difficulty 1 mirror yes
1 +left
32 -left
36 +left
40 -left
40 +right
60 -right
64 +right
108 -right
116 +left
132 -left
136 +left
140 -left
144 +left
156 -left
end
tape difficulty 2 mirror no
1 +right
32 -right
36 +right
40 +left
40 -right
60 -left
64 +left
108 -left
116 +right
132 -right
136 +right
156 -right
end
tape difficulty 2 mirror yes
1 +left
32 -left
36 +left
40 -left
40 +right
60 -right
64 +right
108 -right
116 +left
132 -left
136 +left
140 -left
144 +left
156 -left
end
