#!/usr/bin/env bash
# Plays the real program under a virtual X server for a while and prints its resident memory
# (VmRSS) every ten seconds: it starts a game and keeps playing, steering left and right and
# answering every window that opens (the level intro again after a lost or given-up level).
# Not part of the test run: it takes as long as it is asked to.
#   window_soak.sh PROGRAM_FOLDER [SECONDS]
# Exits 1 when VmRSS at the end is more than 2 MB above its level after the first minute.
set -euo pipefail
game_dir=$1
seconds=${2:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir" "$work/game"
rm -f "$work/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$work/game/"*.rec

SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 640x480x24" bash -s "$work" "$seconds" <<'SCRIPT'
work=$1 seconds=$2
"$work/game/tumbrix" >"$work/log" 2>&1 &
pid=$!
xdotool search --sync --name "Tumbrix 2004" >/dev/null
sleep 5                       # the splash, then the title
xdotool key Return; sleep 1   # the menu
xdotool key Return; sleep 2   # a new game: the level intro
start=$(date +%s)
next=0
steer=Right
while :; do
  now=$(( $(date +%s) - start ))
  [ "$now" -ge "$seconds" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; exit 1; }
  if [ "$now" -ge "$next" ]; then
    echo "$now $(awk '/^VmRSS/ {print $2}' /proc/$pid/status)" >>"$work/rss"
    next=$((next + 10))
  fi
  # A window over the main window (an intro, a record, the scores): its default button.
  if [ "$(xdotool search --name "Tumbrix 2004" 2>/dev/null | wc -l)" -gt 1 ]; then
    xdotool key Return
    sleep 0.5
  else
    xdotool keydown $steer; sleep 1.5; xdotool keyup $steer
    [ $steer = Right ] && steer=Left || steer=Right
  fi
done
# The program asks before it closes, then shows its closing notice: yes to both, and a hard
# stop if it is still there.
kill "$pid"
for i in 1 2 3; do sleep 1; xdotool key Return; done
sleep 2
kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
wait "$pid" 2>/dev/null || true
SCRIPT

echo "seconds VmRSS_kB"
cat "$work/rss"
awk 'NR == 1 {first = $2} $1 >= 60 && !settled {settled = $2} {last = $2; if ($1 >= 60) {lo = (lo == "" || $2 < lo) ? $2 : lo; hi = ($2 > hi) ? $2 : hi}}
     END {printf "first %d kB, after a minute %d kB, last %d kB, range after a minute %d..%d kB\n", first, settled, last, lo, hi
          exit (last - settled > 2048)}' "$work/rss"
