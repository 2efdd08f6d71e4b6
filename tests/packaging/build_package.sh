#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree (the tree's own files, committed or
# not, without build folders) with `dpkg-buildpackage -us -uc -b`, checks it with lintian (no
# error and no warning; the overrides in debian/ with their reasons count) and checks what it
# holds: the command in /usr/games, the manual page in section 6, the desktop entry, metainfo
# and icons, and in /usr/share/games/tumbrix exactly the content of the build's program folder.
# Leaves tumbrix_<version>_amd64.deb in OUT_FOLDER for the install test; exits 77 (skipped)
# where the package tools are missing.
#   build_package.sh SOURCE_TREE PROGRAM_FOLDER OUT_FOLDER VERSION
set -euo pipefail
source_tree=$(realpath "$1")
game_dir=$(realpath "$2")
out=$3
version=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

rm -rf "$out"
mkdir -p "$out/tumbrix"
if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_tree" ls-files -z --cached --others --exclude-standard |
    (cd "$source_tree" && xargs -0 tar cf - --no-recursion) | tar xf - -C "$out/tumbrix"
else
  tar cf - -C "$source_tree" --exclude='./build*' --exclude='./obj-*' --exclude=./.git . |
    tar xf - -C "$out/tumbrix"
fi

# The build dependencies are scripts/setup.sh's to install: a missing one is a fault.
(cd "$out/tumbrix" && dpkg-checkbuilddeps) || fail "a build dependency is not installed"

# No tests, no debug symbols package: the build is the game and its content, on every core.
# Without a symbols package the debugging information is stripped anyway: not making it saves a
# fifth of the compile time.
started=$(date +%s)
(cd "$out/tumbrix" &&
  DEB_BUILD_OPTIONS="nocheck noddebs parallel=$(nproc)" DEB_CXXFLAGS_APPEND=-g0 \
    dpkg-buildpackage -us -uc -b) \
  >"$out/build.log" 2>&1 || { tail -40 "$out/build.log"; fail "dpkg-buildpackage failed"; }
echo "dpkg-buildpackage: $(($(date +%s) - started)) s"
rm -rf "$out/tumbrix"

deb=$out/tumbrix_${version}_amd64.deb
if [ ! -f "$deb" ]; then
  fail "no $(basename "$deb"); the build made: $(ls "$out")"
  exit 1
fi

# lintian's verdict: errors and warnings fail; what it says besides is shown.
started=$(date +%s)
status=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1 || status=$?
grep -v "^running with root" "$out/lintian.txt" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings (status $status)"
echo "lintian: $(($(date +%s) - started)) s"

unpacked=$out/unpacked
dpkg-deb --extract "$deb" "$unpacked"
listing=$(cd "$unpacked" && find . | sed 's|^\.||')
for path in /usr/games/tumbrix /usr/share/man/man6/tumbrix.6.gz \
  /usr/share/applications/nl.brixel.Tumbrix2004.desktop \
  /usr/share/metainfo/nl.brixel.Tumbrix2004.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/nl.brixel.Tumbrix2004.png \
  /usr/share/icons/hicolor/scalable/apps/nl.brixel.Tumbrix2004.svg \
  /usr/share/doc/tumbrix/copyright; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
done
grep -q '^/tmp\|^/usr/local\|^/usr/bin\|^/usr/lib/tumbrix' <<<"$listing" &&
  fail "the package puts files outside the games layout"

# The content is the build's program folder, file for file, less the program and a player's files.
content=$(cd "$unpacked/usr/share/games/tumbrix" && find . -type f | sed 's|^\./||' | sort)
built=$(cd "$game_dir" && find . -type f ! -path ./tumbrix ! -name Instel.dat ! -name levels.dat \
  ! -name Namen.dat ! -name scores.dat ! -name Bugging.no ! -iname '*.rec' ! -path '*/runs/*' \
  ! -name Tumbrix.ini ! -name editor_recovery.txt ! -path './eigen/*' | sed 's|^\./||' | sort)
if [ "$content" != "$built" ]; then
  fail "the package's content differs from the program folder:"
  diff <(echo "$built") <(echo "$content") | head -20
fi
echo "content: $(wc -l <<<"$content") files, $(dpkg-deb --field "$deb" Installed-Size) KiB installed"
executables=$(cd "$unpacked" && find . -type f -perm /111 | sed 's|^\.||')
[ "$executables" = /usr/games/tumbrix ] || fail "executable files besides the command: $executables"
rm -rf "$unpacked"

for field in Version Depends; do echo "$field: $(dpkg-deb --field "$deb" "$field")"; done
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
for needed in timgm6mb-soundfont fonts-roboto-unhinted libsdl2-mixer libqt6widgets6; do
  dpkg-deb --field "$deb" Depends | grep -q "$needed" || fail "the package does not depend on $needed"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
