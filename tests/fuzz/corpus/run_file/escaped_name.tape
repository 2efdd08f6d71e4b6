tape difficulty 3 mirror yes
start lift-pause 4 on-lift yes
player An%6E
level 12 hash 527b04578a0dd56a
5 +left
end
