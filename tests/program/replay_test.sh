#!/usr/bin/env bash
# Runs kept, watched, raced and the title's demo, in the real program under a virtual X server:
#   replay_test.sh PROGRAM_FOLDER play     plays level 2 of the first set to its end, watches the
#                                          run from the replay window (R) at 2x, then races its
#                                          ghost in "Improve yourself"
#   replay_test.sh PROGRAM_FOLDER demo     waits on the title until the demo plays, ends it by a key
# Watching and the demo must leave every file as it was. Screenshots stay in $TUMBRIX_SHOTS when
# it is set.
set -euo pipefail
game_dir=$1 part=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${TUMBRIX_SHOTS:-$work/shots}
mkdir -p "$shots"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# "Instel.dat": player "Ann", the start level, English, one player at difficulty 2, no sound, the
# one-player game type given, no new-game window; "levels.dat" with levels 1 and 2 reached.
write_settings() {
  local game_type=$1
  { printf '\x03Ann\x03Bob\x02\x01\x00\x02\x02\x00\x01\x00\x00\x00'
    printf '%b' "\\x0$game_type"
    printf '\x01\x00\x64\x64\x4b'; } >"$work/game/Instel.dat"
  { printf '\x01\x01'; for ((k = 3; k <= 75; ++k)); do printf '\x00'; done; } >"$work/game/levels.dat"
}

# Every file of the data folder (the program folder, run in place) with its checksum.
files_state() { (cd "$work/game" && find . -type f -print0 | sort -z | xargs -0r md5sum); }
# Pixels that differ between two screenshots, beyond a tenth of their range.
differ() { { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; } | awk '{print $1}'; }

cp -r "$game_dir" "$work/game"
rm -rf "$work/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat,Tumbrix.ini,runs} "$work/game/"*.rec

# Runs the program with a script of xdotool steps (a bash snippet) under a virtual X server.
run_game() {
  local script=$1
  SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout 120 xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 640x480x24" \
    bash -c "
      set -e
      '$work/game/tumbrix' >'$work/log' 2>&1 &
      pid=\$!
      xdotool search --sync --name 'Tumbrix 2004' >/dev/null
      sleep 5
      shots='$shots' work='$work'
      $(declare -f files_state)
      $script
      kill \$pid; wait \$pid || true"
}

if [ "$part" = play ]; then
  write_settings 0
  run_game '
    xdotool key Return; sleep 1; xdotool key 1; sleep 3   # the menu, a new game: the intro
    xdotool key Return; sleep 0.3                           # level 2
    # Right down the steps to the floor (the right border stops the ball), then left along it
    # to the exit: no timing to hit, so a slow machine wins it as well.
    xdotool keydown Right; sleep 3.5; xdotool keyup Right
    xdotool keydown Left; sleep 2; import -window root "$shots/played.png"
    sleep 5; xdotool keyup Left; sleep 2                    # won: the intro of level 3
    import -window root "$shots/won.png"
    xdotool key Right Tab space; sleep 1                    # stop the game: the scores
    import -window root "$shots/scores.png"
    xdotool key Return; sleep 1.5                           # the title
    files_state >"$work/before_watch"
    xdotool key Return; sleep 1; xdotool key r; sleep 1     # the menu, the replay window
    import -window root "$shots/replays.png"
    xdotool key Return; sleep 0.3; xdotool key 2; sleep 1.2 # the record run, at 2x
    import -window root "$shots/watching.png"
    sleep 5
    import -window root "$shots/after_watch.png"
    files_state >"$work/after_watch"'
  for kind in best last; do
    [ -s "$work/game/runs/Ann.s2.$kind.tape" ] || fail "no $kind run kept"
  done
  [ -s "$work/game/runs/s2.record.tape" ] || fail "no record run kept"
  grep -q '^result won' "$work/game/runs/Ann.s2.best.tape" || fail "the best run is not a win"
  cmp -s "$work/before_watch" "$work/after_watch" || fail "watching changed a file"

  # "Improve yourself": the ghost of the best run rolls ahead of a late start.
  write_settings 2
  cp "$work/game/runs/Ann.s2.best.tape" "$work/best_before"
  run_game '
    xdotool key Return; sleep 1; xdotool key 1; sleep 3
    import -window root "$shots/intro_offer.png"            # the intro offers the best run
    xdotool key w; sleep 2
    import -window root "$shots/intro_watching.png"         # W: the run plays on the board
    sleep 6; import -window root "$shots/intro_back.png"    # it ended: the intro is back
    xdotool key Return; sleep 1.0                            # the ball waits, the ghost rolls
    import -window root "$shots/ghost.png"
    xdotool key Escape; sleep 2; xdotool key Right Tab space; sleep 1; xdotool key Return; sleep 1'
  cmp -s "$work/game/runs/Ann.s2.best.tape" "$work/best_before" || fail "a lost run replaced the best"
  # The replay window's dark blue was on the screen, then the watched board (not the title).
  blue=$(convert "$shots/replays.png" -fill black +opaque "rgb(0,0,128)" -fill white \
    -opaque "rgb(0,0,128)" -colorspace gray -format '%[fx:mean]' info:)
  awk -v v="$blue" 'BEGIN {exit !(v > 0.1)}' || fail "the replay window was not shown ($blue)"
  [ -s "$shots/ghost.png" ] || fail "no screenshot of the ghost"
  # After watching from the intro the level is drawn again: the board, not a black window.
  lit=$(convert "$shots/ghost.png" -colorspace gray -format '%[fx:mean]' info:)
  awk -v v="$lit" 'BEGIN {exit !(v > 0.05)}' || fail "the level after watching is black ($lit)"
  d=$(differ "$shots/intro_offer.png" "$shots/intro_watching.png")
  echo "pixels watching from the intro changed: $d"
  awk -v v="$d" 'BEGIN {exit !(v > 20000)}' || fail "W at the intro played nothing ($d)"
  d=$(differ "$shots/intro_offer.png" "$shots/intro_back.png")
  echo "pixels the intro that came back differs from the first: $d"
  awk -v v="$d" 'BEGIN {exit !(v < 20000)}' || fail "the intro did not come back ($d)"
else
  write_settings 0
  run_game '
    import -window root "$shots/title.png"
    files_state >"$work/before_demo"
    sleep 17                                                 # 20 s without a key: the demo
    import -window root "$shots/demo.png"
    xdotool key x; sleep 1.5                                 # any key ends it, opening nothing
    import -window root "$shots/after_demo.png"
    files_state >"$work/after_demo"'
  cmp -s "$work/before_demo" "$work/after_demo" || fail "the demo changed a file"
  d=$(differ "$shots/title.png" "$shots/demo.png")
  echo "pixels the demo changed on the title: $d"
  awk -v v="$d" 'BEGIN {exit !(v > 50000)}' || fail "the demo did not play ($d pixels differ)"
  d=$(differ "$shots/title.png" "$shots/after_demo.png")
  echo "pixels different from the title after the key: $d"
  awk -v v="$d" 'BEGIN {exit !(v < 1000)}' || fail "the title did not come back alone after the key ($d)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "passed"
