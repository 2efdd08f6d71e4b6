#!/usr/bin/env bash
# Measures the play loop's pace on the real program and the real clock, from outside. The game
# runs under a virtual X server; keys open the first level, which then plays untouched.
#  - Wake-ups: a plain run; the main thread's voluntary context switches while it plays.
#  - Ticks: a run under strace, which stops only at clock_nanosleep (seccomp filter): every
#    tick ends in one absolute sleep, so a tick is the time from one wake-up to the next.
#   measure_pacing.sh PROGRAM_FOLDER [SECONDS]
set -euo pipefail
game_dir=$(realpath "$1")
seconds=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: PREFIX is put before the program (empty, or the tracer). Leaves $work/<name>/.
play() {
  local name=$1 prefix=$2
  mkdir -p "$work/$name"
  cp -r "$game_dir" "$work/$name/game"
  rm -f "$work/$name/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$work/$name/game/"*.rec
  SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout $((seconds + 60)) \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$work/$name" "$seconds" "$prefix" <<'SCRIPT'
run=$1 seconds=$2 prefix=$3
$prefix "$run/game/tumbrix" >"$run/log" 2>&1 &
xdotool search --sync --name "Tumbrix 2004" >/dev/null
pid=$(pgrep -n -x tumbrix)
sleep 4                      # the splash, then the title
xdotool key Return; sleep 1  # the menu
xdotool key Return; sleep 2  # a new game: the level intro
xdotool key Return; sleep 1  # play
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
echo "$pid" >"$run/pid"
date +%s.%N >"$run/from"; switches >"$run/switches_from"
sleep "$seconds"
date +%s.%N >"$run/to"; switches >"$run/switches_to"
kill -TERM "$pid"
while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
SCRIPT
}

play plain ""
play traced "strace -f --seccomp-bpf -qq -e trace=clock_nanosleep -ttt -T -o $work/traced/trace"

# The main thread's wake-ups within the playing window: a whole line is stamped at the sleep's
# start and ends with its duration; a line that resumes one split by another thread's line is
# stamped at the wake-up itself.
pid=$(cat "$work/traced/pid")
awk -v pid="$pid" -v from="$(cat "$work/traced/from")" -v to="$(cat "$work/traced/to")" '
  $1 == pid && /clock_nanosleep/ && /<[0-9.]+>$/ {
    match($0, /<[0-9.]+>$/)
    t = /resumed>/ ? $2 : $2 + substr($0, RSTART + 1, RLENGTH - 2)
    if (t >= from && t <= to) printf "%.6f\n", t }' "$work/traced/trace" |
  awk 'NR > 1 { printf "%.3f\n", ($1 - last) * 1000 } { last = $1 }' | sort -n >"$work/ticks"
count=$(wc -l <"$work/ticks")
mean=$(awk '{ s += $1 } END { printf "%.3f", s / NR }' "$work/ticks")
p99=$(awk -v n="$count" 'NR == int(n * 0.99 + 0.999) { print; exit }' "$work/ticks")
shortest=$(head -1 "$work/ticks")
longest=$(tail -1 "$work/ticks")
wakeups=$(( $(cat "$work/plain/switches_to") - $(cat "$work/plain/switches_from") ))
elapsed=$(awk -v a="$(cat "$work/plain/from")" -v b="$(cat "$work/plain/to")" 'BEGIN { print b - a }')
echo "ticks: $count in $seconds s; mean $mean ms, p99 $p99 ms, shortest $shortest ms, longest $longest ms"
echo "wake-ups of the main thread while playing: $(awk -v w="$wakeups" -v s="$elapsed" 'BEGIN { printf "%.1f", w / s }') a second"
