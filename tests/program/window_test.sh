#!/usr/bin/env bash
# The main window among real X11 windows: under the openbox window manager inside a virtual X
# server, the window keeps 4:3 while its frame is dragged and not below its first size; double
# click, Alt+Enter and F11 maximise and restore it, and a maximised window shows the board 4:3
# between black bars; SIGTERM, SIGINT and SIGHUP end it within a second with the settings
# saved, from a game, a modal window or the splash, and so does a logout through the session
# manager (xsm) with a modal window open; at a scale factor of 2 the first window
# fits a 1024 x 768 screen; without a display it says so and exits with status 1.
#   window_test.sh PROGRAM_FOLDER
set -euo pipefail
game_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A fresh copy of the program folder, without stored files.
fresh_copy() {
  rm -rf "$work/game"
  cp -r "$game_dir" "$work/game"
  rm -f "$work/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$work/game/"*.rec
}

# Runs the script on stdin under a virtual X server of the given size with openbox; the script
# gets helpers: start (the program, waiting for its window), geom (the inner x y w h), state
# (the window manager's state atoms), stop_with SIGNAL LABEL (prints the label, the
# milliseconds until the program ended, its status, and the milliseconds until the settings
# file was written).
under_openbox() {
  local screen=$1
  shift
  # A display number of its own: other tests may start X servers at the same moment.
  SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout 180 \
    xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 ${screen}x24" \
    bash -c '
      work=$1; shift
      openbox >/dev/null 2>&1 &
      for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
      done
      xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || echo "openbox did not start" >&2
      start() {
        "$work/game/tumbrix" >"$work/log" 2>&1 &
        pid=$!
        wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" | head -1)
        [ -n "$wid" ] || { echo "no window; the program said:" >&2; cat "$work/log" >&2; }
      }
      geom() {
        xwininfo -id "$wid" | awk "/Absolute upper-left X/ {x=\$4} /Absolute upper-left Y/ {y=\$4}
                                  /Width/ {w=\$2} /Height/ {h=\$2} END {print x, y, w, h}"
      }
      state() { xprop -id "$wid" _NET_WM_STATE; }
      stop_with() {
        local from to status saved
        from=$(date +%s.%N)
        kill "-$1" "$pid"
        status=0; wait "$pid" || status=$?
        to=$(date +%s.%N)
        saved=$(stat -c %.3Y "$work/game/Instel.dat" 2>/dev/null || echo 0)
        echo "$2: $(awk -v a="$from" -v b="$to" -v s="$saved" \
          "BEGIN { printf \"%d %s %d\", (b - a) * 1000, \"$status\", (s - a) * 1000 }")"
      }
      source /dev/stdin' _ "$work" "$@" 2>>"$work/errors" || echo "X server run failed: $?"
}

# A program ended by a signal: status 0 and its settings saved within a second. The process
# itself has until two seconds: on a loaded machine the audio threads take their time to end.
# A file's time comes from the kernel's coarse clock, which can lag `date` by a timer tick, so a
# save made just after the signal may read a few milliseconds before it.
kMtimeSlackMs=20
saved_within_a_second() { [ "${1:--999}" -ge -$kMtimeSlackMs ] && [ "$1" -lt 1000 ]; }
check_ended() {
  local ms status saved
  read -r ms status saved < <(grep "^$1:" "$2" | sed "s/^$1: //") || true
  { [ "$status" = 0 ] && saved_within_a_second "$saved" && [ "$ms" -lt 2000 ]; } ||
    fail "$1: status ${status:-?}, settings saved after ${saved:-?} ms, ended after ${ms:-?} ms"
}

# --- Aspect ratio, maximising and the letterboxed board ---------------------------------------
fresh_copy
under_openbox 1280x720 <<'SCRIPT' >"$work/wm.out"
start
sleep 5                                  # the splash, then the title
xprop -id "$wid" WM_NORMAL_HINTS | grep -E "minimum size|aspect ratio" | sed "s/^[[:space:]]*/hints: /"
drag() {                                 # the frame's bottom-right grip, by dx dy
  read -r x y w h < <(geom)
  local gx=$((x + w - 2)) gy=$((y + h + 3))
  xdotool mousemove "$gx" "$gy"; sleep 0.3; xdotool mousedown 1; sleep 0.2
  xdotool mousemove $((gx + $1 / 2)) $((gy + $2 / 2)); sleep 0.2
  xdotool mousemove $((gx + $1)) $((gy + $2)); sleep 0.3
  xdotool mouseup 1; sleep 0.8
  echo "dragged $1 $2: $(geom)"
}
drag 160 40
drag -400 -300
xdotool key Return; sleep 1              # the menu
xdotool key 1; sleep 1                   # a new game: the new-game window
xdotool key 1 Return Return Return; sleep 3  # one player, the rest kept: the level intro
xdotool key Return; sleep 1              # play: a click does nothing here, a double click maximises
read -r x y w h < <(geom)
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat 2 --delay 80 1; sleep 1
echo "double click: $(state)"
xdotool click --repeat 2 --delay 80 1; sleep 1
echo "double click again: $(state)"
alt_enter() { xdotool keydown alt keydown Return; sleep 0.1; xdotool keyup Return keyup alt; sleep 1; }
alt_enter                                # acts when Enter is let go with Alt still held
echo "alt+enter: $(state)"
alt_enter
echo "alt+enter again: $(state)"
xdotool key F11; sleep 1.5
echo "F11: $(state)"
echo "maximised: $(geom)"
import -window root "$work/maximised.png"
xdotool key F11; sleep 1.5
echo "F11 again: $(state)"
echo "restored: $(geom)"
import -window root "$work/restored.png"
stop_with INT "ended by SIGINT in play"
SCRIPT
cat "$work/wm.out"
grep -q "hints: .*minimum size: 640 by 480" "$work/wm.out" || fail "no minimum size of 640 x 480 in the hints"
grep -q "hints: .*minimum aspect ratio: 4/3" "$work/wm.out" || fail "no 4:3 aspect hint"
# Dragged larger: 4:3 inside (to a pixel); dragged smaller than the first size: the first size.
read -r _ _ _ _ _ w h < <(grep "^dragged 160 40:" "$work/wm.out") || true
{ [ "$w" -gt 640 ] && [ $(( w * 3 - h * 4 )) -ge -4 ] && [ $(( w * 3 - h * 4 )) -le 4 ]; } ||
  fail "dragging larger did not keep 4:3 ($w x $h)"
read -r _ _ _ _ _ w h < <(grep "^dragged -400 -300:" "$work/wm.out") || true
[ "$w $h" = "640 480" ] || fail "the window shrank below its first size ($w x $h)"
for what in "double click" "alt+enter" "F11"; do
  grep "^$what:" "$work/wm.out" | grep -q MAXIMIZED_HORZ || fail "$what did not maximise"
done
for what in "double click again" "alt+enter again" "F11 again"; do
  if grep "^$what:" "$work/wm.out" | grep -q MAXIMIZED; then fail "$what did not restore"; fi
done
# The maximised window is wider than 4:3: black bars beside the board, the board lit.
read -r _ x y w h < <(grep "^maximised:" "$work/wm.out") || true
bar=$((w / 8))
left=$(convert "$work/maximised.png" -crop "${bar}x$((h - 20))+$((x + 4))+$((y + 10))" -colorspace gray -format '%[fx:mean]' info:)
right=$(convert "$work/maximised.png" -crop "${bar}x$((h - 20))+$((x + w - bar - 4))+$((y + 10))" -colorspace gray -format '%[fx:mean]' info:)
middle=$(convert "$work/maximised.png" -crop "$((w / 2))x$((h / 2))+$((x + w / 4))+$((y + h / 4))" -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
echo "maximised: bars $left $right, board lit $middle"
awk -v l="$left" -v r="$right" -v m="$middle" 'BEGIN { exit !(l < 0.01 && r < 0.01 && m > 0.5) }' ||
  fail "the maximised board was not 4:3 between black bars"
read -r _ x y w h < <(grep "^restored:" "$work/wm.out") || true
edges=$(convert "$work/restored.png" -crop "$((w / 10))x$((h - 20))+$x+$((y + 10))" -colorspace gray -threshold 5% -format '%[fx:mean]' info:)
awk -v v="$edges" 'BEGIN { exit !(v > 0.5) }' || fail "the restored 4:3 window had bars ($edges)"
check_ended "ended by SIGINT in play" "$work/wm.out"
[ -s "$work/game/levels.dat" ] || fail "SIGINT in play: the levels reached were not saved"

# --- Signals from a modal window and from the splash ------------------------------------------
fresh_copy
under_openbox 1024x768 <<'SCRIPT' >"$work/menu.out"
start
sleep 5
xdotool key Return; sleep 1              # the menu, modal
stop_with TERM "ended by SIGTERM in the menu"
SCRIPT
cat "$work/menu.out"
check_ended "ended by SIGTERM in the menu" "$work/menu.out"

fresh_copy
under_openbox 1024x768 <<'SCRIPT' >"$work/splash.out"
start
sleep 0.5
stop_with HUP "ended by SIGHUP during the splash"
SCRIPT
cat "$work/splash.out"
check_ended "ended by SIGHUP during the splash" "$work/splash.out"

# --- A logout: the session manager (xsm, ended as at a logout) ends the game it started -------
fresh_copy
mkdir -p "$work/session"
echo "$work/game/tumbrix" >"$work/session/.xsmstartup"
under_openbox 1024x768 <<'SCRIPT' >"$work/logout.out"
HOME=$work/session xsm -session test >"$work/xsm.log" 2>&1 &
xsm=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" | head -1)
pid=$(pgrep -n -f "^$work/game/tumbrix")
sleep 5
xdotool key Return; sleep 1              # the menu, modal
tr '\0' '\n' <"/proc/$pid/environ" | grep -q SESSION_MANAGER && echo "in the session"
from=$(date +%s.%N)
kill -TERM "$xsm"                        # xsm then saves the session and ends every client
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
to=$(date +%s.%N)
kill -0 "$pid" 2>/dev/null && echo "still running"
echo "logout: ended after $(awk -v a="$from" -v b="$to" 'BEGIN { printf "%d", (b - a) * 1000 }') ms, settings saved after $(awk -v a="$from" -v b="$(stat -c %.3Y "$work/game/Instel.dat" 2>/dev/null || echo 0)" 'BEGIN { printf "%d", (b - a) * 1000 }') ms"
wait "$xsm" || true
SCRIPT
cat "$work/logout.out"
grep -q "^in the session" "$work/logout.out" || fail "the game was not in xsm's session"
grep -q "^still running" "$work/logout.out" && fail "the game outlived the logout"
read -r _ _ _ ended _ _ _ _ saved _ < <(grep "^logout:" "$work/logout.out") || true
{ saved_within_a_second "$saved" && [ "$ended" -lt 5000 ]; } ||
  fail "the logout did not save within a second (saved after ${saved:-?} ms, ended after ${ended:-?} ms)"

# --- The X server goes away under a game (a logout without a session manager) ----------------
fresh_copy
under_openbox 1024x768 <<'SCRIPT' >"$work/xgone.out"
start
sleep 5
xdotool key Return; sleep 1; xdotool key 1; sleep 1  # the menu, a new game
xdotool key 1 Return Return Return; sleep 3; xdotool key Return; sleep 1  # play
server=$(cat "/tmp/.X${DISPLAY#:}-lock" | tr -d ' ')
from=$(date +%s.%N)
kill -TERM "$server"
status=0; wait "$pid" || status=$?
echo "X server gone: status $status, settings saved after $(awk -v a="$from" -v b="$(stat -c %.3Y "$work/game/Instel.dat" 2>/dev/null || echo 0)" 'BEGIN { printf "%d", (b - a) * 1000 }') ms"
SCRIPT
cat "$work/xgone.out"
read -r _ _ _ _ _ _ _ _ saved _ < <(grep "^X server gone:" "$work/xgone.out") || true
{ saved_within_a_second "$saved" && [ -s "$work/game/levels.dat" ]; } ||
  fail "the settings were not saved when the X server went away (${saved:-?} ms)"

# --- The first window at a scale factor of 2 on a 1024 x 768 screen ----------------------------
fresh_copy
QT_SCALE_FACTOR=2 under_openbox 1024x768 <<'SCRIPT' >"$work/scaled.out"
start
sleep 2
echo "inner: $(geom)"
echo "frame extents: $(xprop -id "$wid" _NET_FRAME_EXTENTS | sed "s/.*= //; s/,//g")"
stop_with TERM "ended"
SCRIPT
cat "$work/scaled.out"
read -r _ x y w h < <(grep "^inner:" "$work/scaled.out") || true
[ $(( w * 3 )) -eq $(( h * 4 )) ] || fail "the scaled window is not 4:3 inside ($w x $h)"
read -r _ _ left right top bottom < <(grep "^frame extents:" "$work/scaled.out") || true
{ [ "$top" -gt 0 ] && [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
  [ $((x + w + right)) -le 1024 ] && [ $((y + h + bottom)) -le 768 ]; } ||
  fail "the scaled window does not fit the screen ($x $y $w $h, frame $left $right $top $bottom)"

# --- No display --------------------------------------------------------------------------------
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game_dir/tumbrix" >"$work/out" 2>"$work/err" || status=$?
echo "without a display: status $status, said: $(cat "$work/err")"
[ "$status" = 1 ] || fail "without a display the status was $status"
[ "$(wc -l <"$work/err")" = 1 ] && grep -qi "display" "$work/err" || fail "without a display it said: $(cat "$work/err")"

if [ "$failures" -gt 0 ]; then
  echo "standard error of the runs:"; cat "$work/errors" 2>/dev/null
  echo "$failures failed"
  exit 1
fi
echo "all passed"
