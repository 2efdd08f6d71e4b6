#!/usr/bin/env bash
# Plays the real program: starts it under a virtual X server with SDL's disk audio driver, opens
# the menu and the first level by keys, rolls the ball, pauses, looks at the information, gives
# up, stops the game at the next intro, closes the scores, quits through the menu, answers the
# quit question and closes the closing notice, and checks what it showed, played and saved.
#
# It runs four times, once with only the effects on, once with only the environment sounds, once
# with only the music, once with everything off, and measures the level's part of the output.
#   play_test.sh PROGRAM_FOLDER
set -euo pipefail
game_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The game starts at level 6 of the first set: the first with water on its board, so that its
# environment sound plays, and the ball rolls to the right from its start without harm.
start_level=6

# "Instel.dat" with English names, the start level and the three sound switches given (1 on,
# 0 off), and "levels.dat" with the levels up to the start level reached.
write_settings() {
  local sound=$1 environment=$2 music=$3 file=$4
  { printf '\x08Player 1\x08Player 2'
    printf '%b' "\\x$(printf %02x "$start_level")"
    printf '\x01\x00\x02\x02\x00\x01'
    printf '%b' "\\00$sound" "\\00$environment" "\\00$music"
    printf '\x00\x01\x01\x64\x64\x4b'; } > "$file"
  { for ((k = 1; k <= 75; ++k)); do printf '%b' "\\x0$((k <= start_level))"; done; } \
    > "$(dirname "$file")/levels.dat"
}

# RMS of a stretch of the disk driver's output (44100 Hz, signed 16-bit stereo), from a byte offset.
rms() {
  local file=$1 offset=$2 seconds=$3
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$file" -n trim "$((offset / 4))s" "$seconds" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}

# One run; leaves the program folder, the audio, a screenshot and the level's start offset in $run.
play_once() {
  local run=$1
  mkdir -p "$run"
  cp -r "$game_dir" "$run/game"
  rm -f "$run/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$run/game/"*.rec
  write_settings "$2" "$3" "$4" "$run/game/Instel.dat"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$run/audio.raw" LC_ALL=C.UTF-8 \
    timeout 90 xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 640x480x24" bash -s "$run" <<'SCRIPT'
run=$1
"$run/game/tumbrix" >"$run/log" 2>&1 &
pid=$!
xdotool search --sync --name "Tumbrix 2004" >/dev/null
sleep 5                     # the splash, then the title
xdotool key Return; sleep 1 # the menu
xdotool key 1; sleep 1      # a new game: the new-game window
xdotool key 1 Return Return Return; sleep 3  # one player, the names, game type and difficulty kept: the level intro
stat -c %s "$run/audio.raw" >"$run/level_offset"
xdotool key Return; sleep 0.3
xdotool keydown Right; sleep 1.5
import -window root "$run/play.png"
xdotool keyup Right
xdotool key p; sleep 1      # the pause
import -window root "$run/pause.png"
xdotool key x; sleep 0.5    # any character key plays on
xdotool key Return; sleep 1 # the information
import -window root "$run/info.png"
xdotool key space; sleep 0.5  # any character key closes it
xdotool key Escape; sleep 3.5  # give up: "Given up" over the board, then the same level's intro again
xdotool key Right Tab space; sleep 1   # an arrow moves nothing; Tab to "Quit" stops: the scores
import -window root "$run/scores.png"
xdotool key Return; sleep 1      # back on the title
xdotool key Return; sleep 1      # the menu
xdotool key 6; sleep 1      # quit: asks first
xdotool key y; sleep 1      # yes: the closing notice
import -window root "$run/notice.png"
xdotool key Return
wait "$pid"
echo $? >"$run/exit_code"
SCRIPT
}

check_run() {
  local run=$1 expect=$2 what=$3
  [ "$(cat "$run/exit_code" 2>/dev/null)" = 0 ] || fail "$what: the program did not quit cleanly ($(cat "$run/log" 2>/dev/null))"
  [ -f "$run/game/levels.dat" ] &&
    [ "$(head -c"$start_level" "$run/game/levels.dat" | tail -c1 | od -An -tu1 | tr -d ' ')" = 1 ] ||
    fail "$what: level $start_level was not kept as reached at quit"
  [ "$(wc -l <"$run/game/scores.dat" 2>/dev/null)" = 20 ] || fail "$what: the scores were not written"
  local level
  level=$(rms "$run/audio.raw" "$(cat "$run/level_offset")" 1.5)
  echo "$what: RMS during the level $level"
  if [ "$expect" = audible ]; then
    awk -v v="$level" 'BEGIN {exit !(v > 0.01)}' || fail "$what: the level was not audible ($level)"
  else
    awk -v v="$level" 'BEGIN {exit !(v < 0.001)}' || fail "$what: the level was not silent ($level)"
  fi
}

play_once "$work/effects" 1 0 0
check_run "$work/effects" audible "effects only"
play_once "$work/environment" 0 1 0
check_run "$work/environment" audible "environment only"
play_once "$work/music" 0 0 1
check_run "$work/music" audible "music only"
play_once "$work/silent" 0 0 0
check_run "$work/silent" silent "everything off"

# The windows were shown over the game: a good part of the screen is their dark blue.
for window in pause info scores notice; do
  blue=$(convert "$work/effects/$window.png" -fill black +opaque "rgb(0,0,128)" \
    -fill white -opaque "rgb(0,0,128)" -colorspace gray -format '%[fx:mean]' info:)
  echo "window blue in $window: $blue"
  awk -v v="$blue" 'BEGIN {exit !(v > 0.03)}' || fail "the $window window was not shown ($blue)"
done
[ ! -e "$work/effects/game/Bugging.no" ] || fail "the closing notice left its marker unasked"

# The board was on the window while the ball rolled: most of the screen is not black.
lit=$(convert "$work/effects/play.png" -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
echo "screen lit while playing: $lit"
awk -v v="$lit" 'BEGIN {exit !(v > 0.5)}' || fail "the board was not shown while playing ($lit)"

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
