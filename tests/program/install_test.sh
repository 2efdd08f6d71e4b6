#!/usr/bin/env bash
# The installed program: `cmake --install` into a prefix that is then made read-only, the
# desktop entry and metainfo checked by the desktop's validators, and the program started twice
# by its desktop entry's command, as a user who cannot write the prefix (nobody, when the test
# runs as root). The files it writes go to that user's data folder: the first run leaves its
# settings, the levels reached and the top ten there; the second reads them back, keeps them,
# and on SIGTERM in the middle of a level ends within a second with its files saved.
#   install_test.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=nl.brixel.Tumbrix2004
desktop=$prefix/share/applications/$app.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" ] || fail "no $size px icon"
done
[ -x "$prefix/bin/tumbrix" ] || fail "no command in bin"
for stored in Instel.dat levels.dat scores.dat Namen.dat; do
  [ -e "$prefix/lib/tumbrix/$stored" ] && fail "the install ships a player's $stored"
done
touch "$work/installed"
chmod -R a-w "$prefix"

home=$work/home
shots=$work/shots
mkdir -p "$home" "$shots"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home" "$shots"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
data=$home/.local/share/tumbrix
command=$(sed -n 's/^Exec=//p' "$desktop")

# One run from the desktop entry's command; the keys script (the argument) runs beside it with
# $pid set, and ends it.
run() {
  "${as_player[@]}" env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" LC_ALL=C.UTF-8 \
    SDL_AUDIODRIVER=dummy timeout 120 \
    xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1024x768x24" \
    bash -c '
      $1 >"$2" 2>&1 &
      pid=$!
      timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" >/dev/null ||
        { echo "no window" >&2; cat "$2" >&2; }
      sleep 5                            # the splash, then the title
      stop_with() {
        local from to status
        from=$(date +%s%N); kill "-$1" "$pid"
        status=0; wait "$pid" || status=$?
        to=$(date +%s%N)
        echo "$2: $(( (to - from) / 1000000 )) $status"
      }
      eval "$3"' _ "$command" "$home/log" "$1"
}

# First run: a level played, given up, the game stopped at the next intro (the scores window
# enters the game), back on the title, then closed by SIGTERM.
run "$(cat <<'KEYS'
xdotool key Return; sleep 1              # the menu
xdotool key 1; sleep 1                   # a new game: the new-game window
xdotool key 1 Return Return Return; sleep 3  # one player, the rest kept: the level intro
xdotool key Return; sleep 1.5            # play
xdotool key Escape; sleep 4              # give up: "Given up" over the board, then the intro again
xdotool key Tab space; sleep 1.5         # stop the game: the scores
xdotool key Return; sleep 1              # back on the title
stop_with TERM "first run ended"
KEYS
)" >"$work/first.out" || fail "the first run did not finish"
cat "$work/first.out"
for stored in Instel.dat levels.dat scores.dat; do
  [ -s "$data/$stored" ] || fail "the first run left no $stored in the data folder"
done
[ "$(head -c1 "$data/levels.dat" 2>/dev/null | od -An -tu1 | tr -d ' ')" = 1 ] ||
  fail "the first run did not record level 1 as reached"
[ -z "$(find "$prefix" -newer "$work/installed")" ] || fail "something was written in the prefix"

# A score kept from an earlier game, at the top of the list the first run wrote.
{ printf 'Ann\r\n 180 \r\n'; head -n 18 "$data/scores.dat"; } >"$work/scores" && cp "$work/scores" "$data/scores.dat"
cp "$data/Instel.dat" "$work/settings_after_first"
touch -d '1 hour ago' "$data/Instel.dat"

# Second run: the title only, then the top ten from the menu (screenshot), then a level, ended
# by SIGTERM while it plays.
run "$(cat <<KEYS
xdotool key Return; sleep 1              # the menu
xdotool key 2; sleep 1.5                 # the top ten
import -window root "$shots/topten.png"
xdotool key Return; sleep 1              # back on the title
xdotool key Return; sleep 1              # the menu
xdotool key 1; sleep 1                   # a new game: the new-game window
xdotool key 1 Return Return Return; sleep 3  # one player, the rest kept: the level intro
xdotool key Return; sleep 1.5            # play
stop_with TERM "second run ended in play"
KEYS
)" >"$work/second.out" || fail "the second run did not finish"
cat "$work/second.out"
read -r _ _ _ _ _ ms status < <(grep "^second run ended in play:" "$work/second.out") || true
{ [ "$status" = 0 ] && [ "$ms" -lt 1000 ]; } || fail "SIGTERM in play: status $status after $ms ms"
[ "$data/Instel.dat" -nt "$work/settings_after_first" ] || fail "SIGTERM did not save the settings"
cmp -s "$data/Instel.dat" "$work/settings_after_first" || fail "the settings changed between the runs"
[ "$(head -c1 "$data/levels.dat" | od -An -tu1 | tr -d ' ')" = 1 ] || fail "level 1 reached was lost"
head -n 2 "$data/scores.dat" | tr -d '\r' | paste -sd ' ' | grep -Eq "^Ann +180" ||
  fail "the kept score was lost: $(head -n 2 "$data/scores.dat")"
[ -z "${TOPTEN_SHOT:-}" ] || cp "$shots/topten.png" "$TOPTEN_SHOT"

if [ "$failures" -gt 0 ]; then
  echo "the program said:"; cat "$home/log" 2>/dev/null
  echo "$failures failed"
  exit 1
fi
echo "all passed"
