; a run of Tumbrix 2004
tape difficulty 2 mirror no
player Ann
level 12 hash 527b04578a0dd56a
limit 90
result won ticks 300 seconds 8
1 +right
40 -right
41 +fire
200 +left
end
