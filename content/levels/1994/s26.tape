; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 1 mirror no
44 +left
48 -left
48 +right
56 -right
64 +left
68 -left
76 +right
88 +left
88 -right
128 -left
132 +right
164 -right
168 +left
208 -left
216 +right
end
tape difficulty 1 mirror yes
40 +left
48 -left
48 +right
56 -right
60 +right
64 -right
68 +left
72 -left
76 +left
88 -left
88 +right
128 +left
128 -right
132 -left
136 +left
144 -left
148 +left
164 -left
164 +right
204 +left
204 -right
208 -left
212 +left
248 -left
end
tape difficulty 2 mirror no
44 +left
48 -left
48 +right
56 -right
64 +left
68 -left
76 +right
88 +left
88 -right
128 -left
132 +right
164 -right
168 +left
208 -left
216 +right
end
tape difficulty 2 mirror yes
40 +left
48 -left
48 +right
56 -right
60 +right
64 -right
68 +left
72 -left
76 +left
88 -left
88 +right
128 +left
128 -right
132 -left
136 +left
144 -left
148 +left
164 -left
164 +right
204 +left
204 -right
208 -left
212 +left
248 -left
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
