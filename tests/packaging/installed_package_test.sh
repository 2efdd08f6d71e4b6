#!/usr/bin/env bash
# The Debian package as a player gets it: installed with `apt-get install ./tumbrix_*.deb`,
# started through its desktop entry's command by an ordinary user (made for the test) under a
# virtual X server with SDL's disk audio driver, a level played and given up, the game stopped
# at the next intro, ended by SIGTERM; the player's files are in $XDG_DATA_HOME/tumbrix, nothing
# was written under /usr, the jingle and the title music sounded (the music through the
# soundfont the package depends on).
# Then `apt-get purge` and the user removed: the machine is left as it was, packages included.
# Exits 77 (skipped) where packages cannot be installed: not root and no sudo, or no apt-get.
#   installed_package_test.sh DEB_FOLDER
set -euo pipefail
debs=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

as_root=()
if [ "$(id -u)" != 0 ]; then
  sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root or sudo"; exit 77; }
  as_root=(sudo -n)
fi
command -v apt-get >/dev/null || { echo "SKIP: no apt-get to install packages with"; exit 77; }
installed_packages() {
  dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort
}
if installed_packages | grep -qx tumbrix; then
  echo "SKIP: tumbrix is installed on this machine already; the test would remove it"
  exit 77
fi
shopt -s nullglob
package=("$debs"/tumbrix_*_amd64.deb)
[ ${#package[@]} != 0 ] || { echo "SKIP: no package was built in $debs"; exit 77; }
[ ${#package[@]} = 1 ] || { echo "FAIL: more than one package in $debs: ${package[*]}"; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
player=tumbrixtest$$

# Whatever happens, the package and what apt installed with it go (by the names apt gave, not by
# a comparison of lists: other work may install packages meanwhile), and so does the player.
clean_up() {
  set +e
  local new
  new=$(sed -n '/^The following NEW packages will be installed:/,/^[^ ]/p' "$work/install.log" \
    2>/dev/null | grep '^ ' | tr -s ' \n' ' ')
  installed_packages | grep -qx tumbrix && new="$new tumbrix"
  [ -z "${new// /}" ] || "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get purge -y -q -o DPkg::Lock::Timeout=300 $new >>"$work/purge.log" 2>&1
  id "$player" >/dev/null 2>&1 && "${as_root[@]}" userdel --remove "$player" 2>/dev/null
  "${as_root[@]}" rm -rf "$work"
}
trap clean_up EXIT

cp "${package[0]}" "$work/"  # where apt's own user can read it
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$work/$(basename "${package[0]}")" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get install failed"; exit 1; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version} ${Status}' tumbrix)"
for path in /usr/games/tumbrix /usr/share/games/tumbrix/2004/s1.bal /usr/share/man/man6/tumbrix.6.gz \
  /usr/share/applications/nl.brixel.Tumbrix2004.desktop; do
  [ -e "$path" ] || fail "$path is not installed"
done
MANWIDTH=80 man --warnings 6 tumbrix 2>"$work/man.err" | grep -q "^NAME" || fail "man tumbrix shows no page"
[ ! -s "$work/man.err" ] || fail "man tumbrix warns: $(cat "$work/man.err")"
touch "$work/installed"

"${as_root[@]}" useradd --create-home --home-dir "$work/home" --shell /bin/bash "$player"
home=$work/home
data=$home/data  # the player's XDG_DATA_HOME
command=$(sed -n 's/^Exec=//p' /usr/share/applications/nl.brixel.Tumbrix2004.desktop)
echo "the desktop entry's command: $command"

# As the player, with the environment of a desktop session: Debian's PATH for users, a locale,
# the data folder named. A level is played and given up, the game stopped at the next intro,
# the scores closed, and the game ended by SIGTERM on the title.
"${as_root[@]}" setpriv --reuid="$player" --regid="$(id -g "$player")" --init-groups \
  env -i HOME="$home" USER="$player" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
  LC_ALL=C.UTF-8 XDG_DATA_HOME="$data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$home/audio.raw" \
  timeout 150 xvfb-run -a -n $((200 + RANDOM % 3000)) -s "-screen 0 1024x768x24" \
  bash -c '
    cd "$HOME"
    $1 >"$HOME/log" 2>&1 &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name "Tumbrix 2004" >/dev/null ||
      { echo "no window"; cat "$HOME/log"; }
    sleep 6                                    # the splash, then the title with its music
    xdotool key Return; sleep 1                # the menu
    xdotool key 1; sleep 1                     # a new game: the new-game window
    xdotool key 1 Return Return Return; sleep 3  # one player, the rest kept: the level intro
    xdotool key Return; sleep 1.5              # play
    import -window root "$HOME/level.png"
    xdotool key Escape; sleep 2.5              # give up: the same level again
    xdotool key Tab space; sleep 1.5           # stop the game: the scores
    xdotool key Return; sleep 1                # back on the title
    from=$(date +%s%N); kill -TERM "$pid"
    status=0; wait "$pid" || status=$?
    echo "ended: $(( ($(date +%s%N) - from) / 1000000 )) ms, status $status"' _ "$command" \
  >"$work/run.out" 2>&1 || fail "the run did not finish"
cat "$work/run.out"
grep -q "^ended: [0-9]* ms, status 0$" "$work/run.out" || fail "SIGTERM did not end the game well"
[ -z "${PACKAGE_SHOT:-}" ] || cp "$home/level.png" "$PACKAGE_SHOT" 2>/dev/null || true

for stored in Instel.dat levels.dat scores.dat; do
  [ -s "$data/tumbrix/$stored" ] || fail "no $stored in \$XDG_DATA_HOME/tumbrix"
done
[ "$(head -c1 "$data/tumbrix/levels.dat" 2>/dev/null | od -An -tu1 | tr -d ' ')" = 1 ] ||
  fail "level 1 was not recorded as reached"
[ ! -e "$home/.local/share/tumbrix" ] || fail "the files went to ~/.local/share, not XDG_DATA_HOME"
written=$(find /usr/share/games/tumbrix /usr/games -newer "$work/installed" | head -5)
[ -z "$written" ] || fail "the game wrote in the installed folders: $written"

# What the disk driver got: the three-second jingle, then the title music alone until the first
# key, played by FluidSynth with the soundfont the package depends on.
rms() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$home/audio.raw" -n trim "$1" "$2" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}
jingle=$(rms 0.5 2)
music=$(rms 3.5 2)
echo "audio: $(($(stat -c %s "$home/audio.raw" 2>/dev/null || echo 0) / 176400)) s;" \
  "RMS of the jingle ${jingle:-none}, of the title music ${music:-none}"
awk -v r="${jingle:-0}" 'BEGIN { exit !(r > 0.01) }' || fail "the jingle was silent"
awk -v r="${music:-0}" 'BEGIN { exit !(r > 0.01) }' || fail "the title music was silent"

# Purged, the package leaves nothing of its own behind.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 \
  tumbrix >"$work/purge.log" 2>&1 || fail "apt-get purge failed"
installed_packages | grep -qx tumbrix && fail "tumbrix is still installed"
for path in /usr/games/tumbrix /usr/share/games/tumbrix /usr/share/man/man6/tumbrix.6.gz; do
  [ ! -e "$path" ] || fail "$path is left after the purge"
done

if [ "$failures" -gt 0 ]; then
  echo "the game said:"; cat "$home/log" 2>/dev/null || true
  echo "$failures failed"
  exit 1
fi
echo "all passed"
