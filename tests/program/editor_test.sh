#!/usr/bin/env bash
# The level editor in the real program: opens it from the menu with L, draws a small level by
# keys (a floor, a flag, the exit moved to the ball's row, a title), proves it, watches the
# winning run (F7) and leaves it with Escape, saves it into a new own level set, leaves the
# editor, plays the level from the new-game window's level set step, and checks the files: the
# set's source, level and tape in the data folder, the set's own levels reached and best time,
# and the game's own files untouched.
#   editor_test.sh PROGRAM_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail
game_dir=$1
shots=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run=$work/run
mkdir -p "$run"
cp -r "$game_dir" "$run/game"
rm -rf "$run/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat,eigen,editor_recovery.txt} "$run/game/"*.rec
# English names, start level 1, sounds off, the new-game window at every game; no level reached.
{ printf '\x08Player 1\x08Player 2\x01'
  printf '\x01\x00\x02\x02\x00\x01\x00\x00\x00'
  printf '\x00\x01\x01\x64\x64\x4b'; } >"$run/game/Instel.dat"
head -c 75 /dev/zero >"$run/game/levels.dat"
cp "$run/game/levels.dat" "$work/levels_before.dat"

SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 \
  timeout 120 xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1280x800x24" bash -s "$run" <<'SCRIPT'
run=$1
"$run/game/tumbrix" >"$run/log" 2>&1 &
pid=$!
xdotool search --sync --name "Tumbrix 2004" >/dev/null
sleep 5                       # the splash, then the title
xdotool key Return; sleep 1   # the menu
xdotool key l; sleep 2        # the level editor, the cursor at the top left on the ball
# A floor of solid wall under the top row, all but its last cell.
xdotool key numbersign Down space
for i in $(seq 14); do xdotool key Right space; done
# A flag halfway along the top row, the exit at its end, the old exit cleared.
xdotool key Up; for i in $(seq 7); do xdotool key Left; done
xdotool key l space
for i in $(seq 8); do xdotool key Right; done
xdotool key asterisk space
for i in $(seq 9); do xdotool key Down; done
xdotool key period space
# The title, in the field after the board; back to the board.
xdotool key Tab; xdotool type --delay 30 "Rechtdoor"; xdotool key shift+Tab
sleep 0.5
import -window root "$run/drawn.png"
xdotool key F6; sleep 0.3     # prove
import -window root "$run/proving.png"
sleep 10
import -window root "$run/proved.png"
xdotool key F7; sleep 1.5     # watch the winning run on the game's window
import -window root "$run/watching.png"
xdotool key Escape; sleep 1   # back in the editor, as it was
import -window root "$run/returned.png"
# Save: without a set's name the name field takes the typing, Enter saves.
xdotool key ctrl+s; sleep 0.5
xdotool type --delay 30 "Mijn set"; xdotool key Return; sleep 1
import -window root "$run/saved.png"
xdotool key Escape; sleep 1   # back on the title
xdotool key Return; sleep 1   # the menu
xdotool key 1; sleep 1        # the new-game window
xdotool key 1 Return Return Return; sleep 1  # one player; names, game type, difficulty kept
import -window root "$run/level_sets.png"
xdotool key 2; sleep 2        # the own set: its level's intro
import -window root "$run/intro.png"
xdotool key Return; sleep 0.3
xdotool keydown Right; sleep 1
import -window root "$run/play.png"
sleep 4; xdotool keyup Right
sleep 3                       # through the exit; the set has no second level: the scores
import -window root "$run/scores.png"
xdotool key Return; sleep 1   # the title
xdotool key Return; sleep 1   # the menu
xdotool key 6; sleep 1        # quit
xdotool key y; sleep 1        # yes: the closing notice
xdotool key Return
wait "$pid"
echo $? >"$run/exit_code"
SCRIPT

set_dir="$run/game/eigen/Mijn set"
[ "$(cat "$run/exit_code" 2>/dev/null)" = 0 ] || fail "the program did not quit cleanly"
if [ -f "$set_dir/s1.txt" ]; then
  grep -qx 'title: Rechtdoor' "$set_dir/s1.txt" || fail "the title was not saved"
  grep -qx '@......l.......\*' "$set_dir/s1.txt" || fail "the top row was not drawn as typed"
  grep -qx '###############\.' "$set_dir/s1.txt" || fail "the floor was not drawn as typed"
  [ "$(grep -c '^\.\{16\}$' "$set_dir/s1.txt")" = 8 ] || fail "the old exit was not cleared"
else
  fail "the level's source was not saved into the new set"
fi
[ -s "$set_dir/s1.bal" ] || fail "the level was not compiled beside its source"
grep -q '^tape difficulty 2 mirror no' "$set_dir/s1.tape" 2>/dev/null ||
  fail "the proof's winning tape was not kept with the level"
[ "$(head -c1 "$set_dir/levels.dat" 2>/dev/null | od -An -tu1 | tr -d ' ')" = 1 ] ||
  fail "the own set's level 1 was not kept as reached in the set's folder"
ls "$set_dir"/*.rec >/dev/null 2>&1 || fail "the own set's best time was not kept in its folder"
! ls "$run/game/"*.rec >/dev/null 2>&1 || fail "a best time of the own set went into the game's records"
cmp -s "$run/game/levels.dat" "$work/levels_before.dat" ||
  fail "the game's own levels reached changed by playing an own set"
grep -q "eigen/Mijn set/s2.bal" "$run/log" ||
  fail "the game did not play on in the own set ($(cat "$run/log"))"
[ ! -e "$run/game/editor_recovery.txt" ] || fail "a recovery copy was left though all was saved"

# The board was on the window while the run was watched and while the ball rolled.
lit=$(convert "$run/watching.png" -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
echo "screen lit while watching: $lit"
awk -v v="$lit" 'BEGIN {exit !(v > 0.2)}' || fail "the run was not shown while watching ($lit)"
lit=$(convert "$run/play.png" -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
echo "screen lit while playing: $lit"
awk -v v="$lit" 'BEGIN {exit !(v > 0.2)}' || fail "the level was not shown while playing ($lit)"

if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$run"/*.png "$run/log" "$shots/"; fi
if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
