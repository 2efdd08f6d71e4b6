#!/usr/bin/env bash
# The real program's command line: without a display, --help answers in the locale's language
# and --version with the project's version, both with status 0 and nothing on standard error; a
# mistake is one line on standard error and status 2. Under openbox in a virtual X server,
# --fullscreen shows the window over the whole screen and F11 brings back a normal window.
#   command_line_test.sh PROGRAM_FOLDER VERSION
set -euo pipefail
game_dir=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program without a display, with the arguments in args and the environment given,
# and checks its status and the first line of each output against patterns ("^$": empty).
first_line_is() {
  if [ "$2" = '^$' ]; then [ ! -s "$1" ]; else head -n1 "$1" | grep -Eq "$2"; fi
}
expect() {  # WHAT STATUS OUT_PATTERN ERR_PATTERN [VARIABLE=VALUE...]
  local what=$1 want=$2 out=$3 err=$4 status=0
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$game_dir/tumbrix" "${args[@]}" \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = "$want" ] || fail "$what: status $status, not $want"
  first_line_is "$work/out" "$out" || fail "$what: standard output \"$(cat "$work/out")\""
  first_line_is "$work/err" "$err" || fail "$what: standard error \"$(cat "$work/err")\""
  echo "$what: status $status, $(wc -l <"$work/out") lines out, $(wc -l <"$work/err") on error"
}

args=(--help)
expect "--help, English" 0 '^Usage: tumbrix \[OPTION\]' '^$' LC_ALL=C.UTF-8
expect "--help, Dutch" 0 '^Gebruik: tumbrix \[OPTIE\]' '^$' LC_ALL= LANG=nl_NL.UTF-8
args=(-h)
expect "-h, Flemish" 0 '^Gebruik: tumbrix' '^$' LC_ALL= LC_MESSAGES=nl_BE.UTF-8
args=(--version)
expect "--version" 0 "^Tumbrix 2004 ${version//./\\.}\$" '^$' LC_ALL=C.UTF-8
args=(--fullscreen --bogus)
expect "an unknown option" 2 '^$' "^tumbrix: unknown option '--bogus' \(see tumbrix --help\)\$" \
  LC_ALL=C.UTF-8
args=(level3)
expect "an argument, Dutch" 2 '^$' "^tumbrix: onverwacht argument 'level3'" LC_ALL=nl_NL.UTF-8
args=(--fullscreen)
expect "--fullscreen without a display" 1 '^$' 'cannot open the X display' LC_ALL=C.UTF-8

# --fullscreen under a window manager, in a copy of the program folder (the run writes its
# settings there).
cp -r "$game_dir" "$work/game"
rm -f "$work/game/"{Instel.dat,levels.dat,scores.dat,Namen.dat} "$work/game/"*.rec
SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 timeout 120 \
  xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1024x768x24" bash -c '
    openbox >/dev/null 2>&1 &
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    "$1/game/tumbrix" --fullscreen >"$1/log" 2>&1 &
    pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" | head -1)
    sleep 3
    size() { xwininfo -id "$wid" | awk "/Width/ {w=\$2} /Height/ {h=\$2} END {print w \"x\" h}"; }
    echo "started: $(size) $(xprop -id "$wid" _NET_WM_STATE)"
    import -window root "$1/full.png"
    xdotool key F11; sleep 1.5
    echo "after F11: $(size) $(xprop -id "$wid" _NET_WM_STATE)"
    kill -TERM "$pid"; wait "$pid"' _ "$work" >"$work/run.out" 2>&1 || fail "the full-screen run failed"
cat "$work/run.out"
grep -q "^started: 1024x768 .*_NET_WM_STATE_FULLSCREEN" "$work/run.out" ||
  fail "--fullscreen did not cover the screen"
grep "^after F11:" "$work/run.out" | grep -q "FULLSCREEN\|1024x768" &&
  fail "F11 did not bring back a normal window"
[ -z "${FULLSCREEN_SHOT:-}" ] || cp "$work/full.png" "$FULLSCREEN_SHOT"

if [ "$failures" -gt 0 ]; then
  echo "the program said:"; cat "$work/log" 2>/dev/null || true
  echo "$failures failed"
  exit 1
fi
echo "all passed"
