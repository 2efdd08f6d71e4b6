#!/usr/bin/env bash
# Measures the play loop's pace on the real program and the real clock, from outside. The game
# runs under a virtual X server; keys open the first level, which then plays untouched, and
# while it plays:
#  - ticks: the kernel's syscall tracepoint times every return of the main thread from its one
#    absolute sleep a tick (clock_nanosleep); a tick is the time from one return to the next;
#  - wake-ups: the main thread's voluntary context switches a second.
# Needs root for the tracepoint (a tracefs instance of its own, removed afterwards).
#   measure_pacing.sh PROGRAM_FOLDER [SECONDS]
# With NICE=-15 the game and its X server run ahead of other work on a busy machine, standing
# in for a desktop where they have the processor to themselves.
set -euo pipefail
game_dir=$(realpath "$1")
seconds=${2:-10}
work=$(mktemp -d)
tracefs=/sys/kernel/tracing
mounted=""
if [ ! -e "$tracefs/instances" ]; then
  mount -t tracefs nodev "$tracefs"
  mounted=yes
fi
instance=$tracefs/instances/tumbrix_pacing_$$
cleanup() {
  [ -d "$instance" ] && { echo 0 >"$instance/tracing_on"; rmdir "$instance"; }
  [ -z "$mounted" ] || umount "$tracefs"
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$instance"

cp -r "$game_dir" "$work/game"
rm -f "$work/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$work/game/"*.rec
SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout $((seconds + 60)) ${NICE:+nice -n $NICE} \
  xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1024x768x24" \
  bash -s "$work" "$seconds" "$instance" <<'SCRIPT'
work=$1 seconds=$2 instance=$3
"$work/game/tumbrix" >"$work/log" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name "Tumbrix 2004" >/dev/null
sleep 4                      # the splash, then the title
xdotool key Return; sleep 1  # the menu
xdotool key 1; sleep 1       # a new game: the new-game window
xdotool key 1 Return Return Return; sleep 3  # one player, the rest kept: the level intro
xdotool key Return; sleep 1  # play
event=$instance/events/syscalls/sys_exit_clock_nanosleep
echo "common_pid == $pid" >"$event/filter"
echo 1 >"$event/enable"
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
from=$(switches); start=$(date +%s.%N)
echo 1 >"$instance/tracing_on"
sleep "$seconds"
echo 0 >"$instance/tracing_on"
to=$(switches); end=$(date +%s.%N)
cat "$instance/trace" >"$work/trace"
awk -v a="$from" -v b="$to" -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (b - a) / (e - s) }' >"$work/wakeups"
kill -TERM "$pid"; wait "$pid" || true
SCRIPT

# "tumbrix-1234 [001] d..1. 5697.123456: sys_clock_nanosleep -> 0x0": the seconds before the colon.
awk '/sys_clock_nanosleep ->/ { for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+\.[0-9]+:$/) print substr($i, 1, length($i) - 1) }' \
  "$work/trace" | awk 'NR > 1 { printf "%.3f\n", ($1 - last) * 1000 } { last = $1 }' | sort -n >"$work/ticks"
count=$(wc -l <"$work/ticks")
[ "$count" -gt 1 ] || { echo "no ticks traced"; exit 1; }
mean=$(awk '{ s += $1 } END { printf "%.3f", s / NR }' "$work/ticks")
p99=$(awk -v n="$count" 'NR == int(n * 0.99 + 0.999) { print; exit }' "$work/ticks")
echo "ticks: $count in $seconds s; mean $mean ms, p99 $p99 ms, shortest $(head -1 "$work/ticks") ms, longest $(tail -1 "$work/ticks") ms"
echo "wake-ups of the main thread while playing: $(cat "$work/wakeups") a second"
