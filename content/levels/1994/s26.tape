; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
42 +right
46 +left
46 -right
50 -left
54 +left
58 -left
58 +right
66 +left
66 -right
70 -left
74 +right
86 -right
90 +left
114 -left
122 +left
130 -left
130 +right
162 -right
166 +left
190 -left
194 +left
206 -left
214 +right
end
tape difficulty 1 mirror yes
40 +left
41 -left
41 +right
45 -right
49 +left
53 -left
57 +right
65 +left
65 -right
69 -left
73 +left
85 -left
85 +right
93 -right
97 +right
121 +left
121 -right
125 -left
125 +right
129 +left
129 -right
161 -left
165 +right
189 -right
193 +right
205 -right
213 +left
end
tape difficulty 2 mirror no
42 +right
46 +left
46 -right
50 -left
54 +left
58 -left
58 +right
66 +left
66 -right
70 -left
74 +right
86 -right
90 +left
114 -left
122 +left
130 -left
130 +right
162 -right
166 +left
190 -left
194 +left
206 -left
214 +right
end
tape difficulty 2 mirror yes
40 +left
41 -left
41 +right
45 -right
49 +left
53 -left
57 +right
65 +left
65 -right
69 -left
73 +left
85 -left
85 +right
93 -right
97 +right
121 +left
121 -right
125 -left
125 +right
129 +left
129 -right
161 -left
165 +right
189 -right
193 +right
205 -right
213 +left
end
tape difficulty 2 mirror no
start lift-pause 1 on-lift no
68 +left
72 -left
72 +right
80 -right
88 +left
92 -left
100 +right
112 +left
112 -right
152 -left
156 +right
188 -right
192 +left
232 -left
240 +right
end
tape difficulty 2 mirror yes
start lift-pause 1 on-lift no
64 +left
72 -left
72 +right
80 -right
84 +right
88 -right
92 +left
96 -left
100 +left
112 -left
112 +right
152 +left
152 -right
156 -left
160 +left
168 -left
172 +left
188 -left
188 +right
228 +left
228 -right
232 -left
236 +left
272 -left
end
