#!/usr/bin/env bash
# What a new player sees, in the real program under openbox in a virtual X server: 1994 level 1
# with the status line on. The level intro shows the level's hint in Dutch and in English (and
# no hint for a level without one); resizing the window with the intro open keeps the board
# behind it; the status line is drawn over the board; opening the options window during play
# holds the game free of charge (the level's recorded time leaves the held seconds out); winning
# says so in a caption over the board before the next intro.
#   new_player_test.sh PROGRAM_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail
game_dir=$(realpath "$1")
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
shots=${2:-$work/shots}
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A copy of the program folder with "Instel.dat" for one player "Ann" at level 1 of the easy
# difficulty (255 seconds), sounds off, no new-game window, in the language given (0 Dutch, 1
# English), the status line on in "Tumbrix.ini", and level 2's hint taken away.
prepare() {
  local run=$1 language=$2
  mkdir -p "$run"
  cp -r "$game_dir" "$run/game"
  rm -f "$run/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat,Tumbrix.ini} "$run/game/"*.rec
  { printf '\x03Ann\x03Bob\x01'
    printf '%b' "\\x0$language"
    printf '\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x64\x64\x64'; } >"$run/game/Instel.dat"
  printf 'ShowStatusLine=1\n' >"$run/game/Tumbrix.ini"
  rm -f "$run/game/1994/s2.hint"
}

# Runs the script on stdin under openbox in a virtual X server with the helpers start (the
# program, its window id in $wid), geometry WINDOW (X Y W H of its inner area) and shot NAME.
under_openbox() {
  local run=$1
  SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout 120 \
    xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1024x768x24" \
    bash -c '
      run=$1 shots=$2
      openbox >/dev/null 2>&1 &
      for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
      done
      start() {
        "$run/game/tumbrix" >"$run/log" 2>&1 &
        pid=$!
        wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" | head -1)
      }
      geometry() {
        xwininfo -id "$1" | awk "/Absolute upper-left X/ {x=\$4} /Absolute upper-left Y/ {y=\$4}
                                 /Width/ {w=\$2} /Height/ {h=\$2} END {print x, y, w, h}"
      }
      shot() { import -window root "$shots/$1.png"; }
      source /dev/stdin' _ "$run" "$shots" 2>>"$run/errors" || echo "X server run failed: $?"
}

# The share of pixels of a rectangle (W H X Y) of a picture close to a colour.
share_near() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -fuzz "$7" -fill white -opaque "$6" \
    -fill black +opaque white -colorspace gray -format '%[fx:mean]' info:
}

# --- Dutch: the intro's hint ---------------------------------------------------------------------
prepare "$work/nl" 0
under_openbox "$work/nl" <<'SCRIPT' >"$work/nl.out"
start
sleep 5; xdotool key Return; sleep 1   # the title, then the menu
xdotool key 1; sleep 3                 # a new game: the intro of level 1
echo "intro: $(geometry "$(xdotool getactivewindow)")"
shot intro_nl
kill -TERM "$pid"; wait "$pid" || true
SCRIPT

# --- English: the whole level --------------------------------------------------------------------
prepare "$work/en" 1
under_openbox "$work/en" <<'SCRIPT' >"$work/en.out"
start
sleep 5; xdotool key Return; sleep 1
xdotool key 1; sleep 3
echo "intro: $(geometry "$(xdotool getactivewindow)")"
shot intro_en
xdotool windowsize "$wid" 800 600; sleep 1.5   # resized behind the intro
echo "main: $(geometry "$wid")"
shot intro_resized
xdotool key Return; sleep 0.5          # play
xdotool keydown Right; sleep 3; xdotool keyup Right   # three flags, down the gap, the fourth
shot status_line
xdotool key o; sleep 1                 # the options window takes the focus: play is held
shot focus_lost
sleep 5
xdotool key Escape; sleep 1            # the options window closes: the game has the focus again
shot focus_back
xdotool keydown Left
for k in $(seq 14); do shot "end_$k"; sleep 0.1; done   # the last flags, the exit, the caption
xdotool keyup Left
sleep 1.5
shot next_intro
echo "next intro: $(geometry "$(xdotool getactivewindow)")"
kill -TERM "$pid"; wait "$pid" || true
SCRIPT
cat "$work/nl.out" "$work/en.out"

# The hint label's place in the intro: 8, 361 and 401 x 46 pixels inside a window designed 545
# pixels high, shrunk with the window to fit the main window.
hint_rect() {
  local out=$1 label=$2 x y h
  read -r _ x y _ h < <(grep "^$label:" "$out") || { echo "1 1 0 0"; return; }
  awk -v x="$x" -v y="$y" -v h="$h" 'BEGIN { f = h / 545;
    printf "%d %d %d %d\n", 401 * f, 46 * f, x + 8 * f, y + 361 * f }'
}
hint_share() {
  local shot=$1 out=$2 label=$3 w h x y
  read -r w h x y < <(hint_rect "$out" "$label")
  share_near "$shot" "$w" "$h" "$x" "$y" "rgb(255,255,255)" 25%
}
hint_nl=$(hint_share "$shots/intro_nl.png" "$work/nl.out" intro)
hint_en=$(hint_share "$shots/intro_en.png" "$work/en.out" intro)
hint_none=$(hint_share "$shots/next_intro.png" "$work/en.out" "next intro")
echo "hint lettering: Dutch $hint_nl, English $hint_en, level 2 without a hint $hint_none"
awk -v n="$hint_nl" -v e="$hint_en" -v z="$hint_none" 'BEGIN { exit !(n > 0.03 && e > 0.03 && z < 0.005) }' ||
  fail "the hint was not shown in both languages, or shown for a level without one"
read -r w h x y < <(hint_rect "$work/en.out" intro)
read -r w2 h2 x2 y2 < <(hint_rect "$work/nl.out" intro)
differ=$(compare -metric AE "$shots/intro_nl.png[${w2}x$h2+$x2+$y2]" \
  "$shots/intro_en.png[${w}x$h+$x+$y]" null: 2>&1 || true)
echo "hint pixels that differ between the languages: $differ"
awk -v d="$differ" 'BEGIN { exit !(d > 500) }' || fail "the Dutch and English hints look the same"

# Resized with the intro open: the board is still behind it (left of the intro window).
read -r _ mx my mw mh < <(grep "^main:" "$work/en.out") || true
lit=$(convert "$shots/intro_resized.png" -crop "60x$((mh - 40))+$((mx + 10))+$((my + 20))" +repage \
  -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
echo "main window $mw x $mh after the resize, board lit beside the intro: $lit"
[ "$mw $mh" = "800 600" ] || fail "the window was not resized ($mw x $mh)"
awk -v v="$lit" 'BEGIN { exit !(v > 0.5) }' || fail "the board was black behind the intro after a resize ($lit)"

# The status line: a dark band along the board's top edge with white lettering (the ball is in
# the bottom rows by then), 27 pixels high at 60-pixel cells.
band_white=$(share_near "$shots/status_line.png" "$mw" 27 "$mx" "$my" "rgb(255,255,255)" 10%)
band_dark=$(convert "$shots/status_line.png" -crop "${mw}x27+$mx+$my" +repage -colorspace gray \
  -format '%[fx:mean]' info:)
below_dark=$(convert "$shots/status_line.png" -crop "${mw}x27+$mx+$((my + 27))" +repage -colorspace gray \
  -format '%[fx:mean]' info:)
echo "status line: lettering $band_white, band $band_dark, the row below $below_dark"
awk -v w="$band_white" -v b="$band_dark" -v u="$below_dark" 'BEGIN { exit !(w > 0.02 && b < u) }' ||
  fail "no status line over the top of the board"

# The caption: yellow lettering in a dark band across the middle of the board, in one of the
# pictures taken as the level ended, and in none taken before.
caption_share() {
  share_near "$1" "$mw" $((mh / 5)) "$mx" $((my + mh * 2 / 5)) "rgb(255,255,128)" 8%
}
before=$(caption_share "$shots/status_line.png")
best=0
for k in $(seq 14); do
  [ -f "$shots/end_$k.png" ] || continue
  s=$(caption_share "$shots/end_$k.png")
  best=$(awk -v a="$best" -v b="$s" 'BEGIN { print (b > a ? b : a) }')
done
echo "caption lettering: before the end $before, at the end $best"
awk -v a="$before" -v b="$best" 'BEGIN { exit !(b > 0.01 && b > 10 * a + 0.001) }' ||
  fail "no level-complete caption"

# Won, and in the seconds played: the five held in the options window do not count.
rec=$(od -An -tu1 -N1 "$work/en/game/Ann.rec" 2>/dev/null | tr -d ' ')
echo "level 1's recorded time: ${rec:-none} s"
{ [ -n "$rec" ] && [ "$rec" -le 11 ]; } ||
  fail "level 1 was not won, or the held seconds were counted (${rec:-no time})"

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
