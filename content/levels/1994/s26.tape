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
