; winning key changes by tick of play, found by tools/level_verifier
tape difficulty 4 mirror no
1 +right
52 -right
60 +right
76 +left
76 -right
130 -left
130 +right
132 -right
136 +left
142 -left
142 +right
146 -right
148 +right
188 -right
190 +left
192 -left
196 +left
210 -left
212 +left
214 -left
216 +left
222 -left
224 +left
226 -left
228 +left
230 -left
232 +left
234 -left
236 +left
242 -left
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
