; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
1 +left
24 -left
32 +left
52 -left
64 +left
92 -left
96 +right
100 -right
104 +right
112 -right
116 +right
130 +left
130 -right
132 -left
138 +right
146 -right
150 +left
172 -left
end
tape difficulty 1 mirror yes
1 +right
14 -right
16 +right
18 -right
20 +right
26 -right
32 +right
48 +left
48 -right
52 -left
68 +right
88 -right
90 +right
92 +left
92 -right
94 -left
98 +left
112 -left
114 +left
116 -left
118 +left
120 -left
120 +right
126 -right
136 +left
146 -left
146 +right
170 -right
end
tape difficulty 2 mirror no
1 +left
24 -left
32 +left
52 -left
64 +left
92 -left
96 +right
100 -right
104 +right
112 -right
116 +right
130 +left
130 -right
132 -left
138 +right
146 -right
150 +left
172 -left
end
tape difficulty 2 mirror yes
1 +right
14 -right
16 +right
18 -right
20 +right
26 -right
32 +right
48 +left
48 -right
52 -left
68 +right
88 -right
90 +right
92 +left
92 -right
94 -left
98 +left
112 -left
114 +left
116 -left
118 +left
120 -left
120 +right
126 -right
136 +left
146 -left
146 +right
170 -right
end
tape difficulty 2 mirror no
start lift-pause 1 on-lift no
25 +left
48 -left
56 +left
76 -left
88 +left
116 -left
120 +right
124 -right
128 +right
136 -right
140 +right
154 +left
154 -right
156 -left
162 +right
170 -right
174 +left
196 -left
end
tape difficulty 2 mirror yes
start lift-pause 1 on-lift no
25 +right
38 -right
40 +right
42 -right
44 +right
50 -right
56 +right
72 +left
72 -right
76 -left
92 +right
112 -right
114 +right
116 +left
116 -right
118 -left
122 +left
136 -left
138 +left
140 -left
142 +left
144 -left
144 +right
150 -right
160 +left
170 -left
170 +right
194 -right
end
