#!/usr/bin/env bash
# Makes the fuzz targets' seed corpora in tests/fuzz/corpus/ from the game's real content (a
# built program folder) and small hand-made edge cases. Run it again when the content formats
# change; the corpora are committed.
#   make_corpus.sh [PROGRAM_FOLDER]   (default: build/game)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=${1:-$root/build/game}
out=$here/corpus
rm -rf "$out"
mkdir -p "$out"/{level_file,instel,levels,names,best_time,scores,levelc,tape,midi_length,sprite_store}

# Level files: every level the build made, and cut or odd ones.
for f in "$game"/1994/s*.bal "$game"/2004/s*.bal "$game"/2004/Extreem/s*.bal; do
  [ -f "$f" ] && cp "$f" "$out/level_file/$(echo "${f#"$game"/}" | tr / _)"
done
first=$(ls "$game"/1994/s*.bal | head -1)
: >"$out/level_file/empty"
head -c 1 "$first" >"$out/level_file/title_length_only"
head -c 100 "$first" >"$out/level_file/cut_in_the_cells"
{ printf '\xff'; head -c 300 /dev/zero | tr '\0' 'T'; } >"$out/level_file/longest_title_then_cut"
{ printf '\x00\x10\x01\x01\x01\x6a\x7f\x94\xfd\x6a'; head -c 160 /dev/zero | tr '\0' 'L';
  printf '\x02\x96\x96\xff\xff'; } >"$out/level_file/marker_2_upper_case_odd_picks"
title=$(head -c 1 "$first" | od -An -tu1 | tr -d ' ')
{ head -c $((170 + title)) "$first"; printf '\x01\x05\xff\xff\xff\xff\xff\xff\xff'; } \
  >"$out/level_file/lift_speed_5_far_positions"
{ cat "$first"; head -c 500 /dev/zero | tr '\0' 'J'; } >"$out/level_file/trailing_bytes"

# Settings: the default files of both languages, and short, long and out-of-range ones.
printf '\x08Speler 1\x08Speler 2\x01\x00\x00\x02\x02\x00\x01\x01\x01\x01\x00\x01\x01\x64\x64\x4b' \
  >"$out/instel/dutch_defaults"
printf '\x08Player 1\x08Player 2\x01\x01\x00\x02\x02\x00\x01\x01\x01\x01\x00\x01\x01\x64\x64\x4b' \
  >"$out/instel/english_defaults"
: >"$out/instel/empty"
printf '\x05Anna' >"$out/instel/cut_after_a_name"
{ printf '\xff'; head -c 255 /dev/zero | tr '\0' 'x'; printf '\xff'; head -c 255 /dev/zero | tr '\0' 'y'
  printf '\x4b\x01\x01\x04\x04\x01\x01\x00\x00\x00\x03\x03\x00\x00\x00\x00'; } >"$out/instel/longest_names"
printf '\x00\x00\x00\x09\x02\x05\x00\xff\xff\x02\x02\x02\x07\x09\x02\xc8\xff\x65' >"$out/instel/out_of_range"
{ printf '\x03Bob\x03Eve\x02\x01\x00\x03\x01\x00\x01\x01\x01\x01\x00\x01\x01\x32\x32\x32'
  printf 'an old longer tail'; } >"$out/instel/old_tail"
printf '\x04\x81\x8d\x8f\x90\x04\x9d\x80\xe9\xff' >"$out/instel/undefined_code_page_bytes"

# Level-reached flags.
head -c 75 /dev/zero | tr '\0' '\001' >"$out/levels/all_reached"
head -c 75 /dev/zero >"$out/levels/none_reached"
printf '\x01\x00\x02\xff' >"$out/levels/short"
: >"$out/levels/empty"
{ head -c 75 /dev/zero | tr '\0' '\002'; printf 'tail'; } >"$out/levels/long_nonzero"

# Player names.
printf 'Anna\r\nBob\r\n' >"$out/names/two_names"
printf 'Anna\n\n  Bob  \r\n\r\nanna\r\n' >"$out/names/blank_lines_spaces_and_case"
printf 'Anna\r\nZo\xeb' >"$out/names/no_last_line_end"
printf 'Player 1\r\n Speler 2\r\n' >"$out/names/default_names"
printf 'A\x81\r\n\x9d\r\n' >"$out/names/undefined_code_page_bytes"
{ head -c 300 /dev/zero | tr '\0' 'n'; printf '\r\nShort\r\n'; } >"$out/names/over_long_line"
: >"$out/names/empty"

# Best times. Input: a name and a second record file as strings ending in "\ " (a backslash
# in them is written twice), then the record file, then the seconds (2 bytes) and the level
# (1 byte) taken from the end.
printf 'Anna\\ \x28\x30\xff\xff\\ ' >"$out/best_time/first_time"
{ printf 'fuzz\\ \xff\xff\x14\\ '; head -c 75 /dev/zero | tr '\0' '\050'; printf '\x00\x20\x07'; } \
  >"$out/best_time/own_record_file"
{ printf '..\\ \\ '; printf '\x05\x00\xff'; printf '\x00\x01\x02'; } >"$out/best_time/unsafe_name"
{ printf 'Zo\xc3\xab\\ '; head -c 80 /dev/zero | tr '\0' '\001'; printf '\\ '
  head -c 100 /dev/zero | tr '\0' '\376'; printf '\x01\x00\x4b'; } >"$out/best_time/long_files"

# Top ten: a file as the game writes it, and short, odd and over-long ones.
{ for i in 0 1 2 3 4 5 6 7 8 9; do printf 'Player %d\r\n %d \r\n' "$i" $((1000 - 100 * i)); done; } \
  >"$out/scores/full_list"
printf 'Anna\r\n 1500 \r\n' >"$out/scores/one_entry"
printf 'A & B\n-12 \nC\n  3.5e2xyz\nD\n1e999\nE\n-1e999\nF\n.5\nG\n+\n' >"$out/scores/odd_numbers"
{ head -c 400 /dev/zero | tr '\0' 'N'; printf '\r\n 7 \r\n'; } >"$out/scores/over_long_name"
: >"$out/scores/empty"

# Level sources: every source in the content, and broken ones.
for f in "$root"/content/levels/*/s*.txt "$root"/content/levels/*/*/s*.txt; do
  [ -f "$f" ] && cp "$f" "$out/levelc/$(echo "${f#"$root"/content/levels/}" | tr / _)"
done
printf 'title: x\nmap:\n@...............\n' >"$out/levelc/too_few_rows"
printf 'colour: 99\n' >"$out/levelc/colour_out_of_range"
printf 'lift: sideways\n' >"$out/levelc/bad_lift"

# Tapes: two solution tapes of the content, one with a start line, and broken ones.
cp "$root/content/levels/1994/s10.tape" "$out/tape/1994_s10.tape"
cp "$root/content/levels/2004/Extreem/s3.tape" "$out/tape/Extreem_s3.tape"
printf 'tape difficulty 2 mirror no\nstart lift-pause 7 on-lift yes\n1 +right\n30 +fire\n31 -fire\nend\n' \
  >"$out/tape/start_line"
printf 'tape difficulty 9 mirror no\nend\n' >"$out/tape/bad_difficulty"
printf 'tape difficulty 1 mirror yes\n5 +left\n' >"$out/tape/no_end"

# Music: the build's smallest tunes, and hand-made edge cases.
ls -S "$game"/muziek/*.mid 2>/dev/null | tail -3 | while read -r f; do
  cp "$f" "$out/midi_length/$(basename "$f" | tr ' ' _)"
done
mthd() { printf 'MThd\x00\x00\x00\x06\x00%b\x00%b%b' "$1" "$2" "$3"; }
{ mthd '\x00' '\x01' '\x00\x60'; printf 'MTrk\x00\x00\x00\x04\x00\xff\x2f\x00'; } >"$out/midi_length/empty_track"
{ mthd '\x01' '\x02' '\x01\xe0'
  printf 'MTrk\x00\x00\x00\x0b\x00\xff\x51\x03\x07\xa1\x20\x00\xff\x2f\x00'
  printf 'MTrk\x00\x00\x00\x0d\x00\x90\x3c\x40\x83\x60\x3c\x00\x00\xff\x2f\x00\x00'; } \
  >"$out/midi_length/tempo_and_running_status"
{ mthd '\x00' '\x01' '\xe7\x28'; printf 'MTrk\x00\x00\x00\x08\x81\x00\xc0\x05\x00\xff\x2f\x00'; } \
  >"$out/midi_length/smpte_time"
{ mthd '\x00' '\x01' '\x00\x60'; printf 'JUNK\x00\x00\x00\x02ab'
  printf 'MTrk\x00\x00\x00\x08\x00\xf0\x02\x01\xf7\x00\xff\x2f'; } >"$out/midi_length/unknown_chunk_cut_track"

# Pictures and masks. Input: one byte (bit 0: a second frame), the mask's length as 4 bytes
# little-endian, the mask, then the picture.
seed() {  # seed NAME PICTURE MASK [FLAGS]
  local size
  size=$(stat -c %s "$3")
  { printf "\\x${4:-00}"
    printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size >> 8 & 255)))"
    printf "\\x$(printf %02x $((size >> 16 & 255)))\\x$(printf %02x $((size >> 24 & 255)))"
    cat "$3" "$2"; } >"$out/sprite_store/$1"
}
for set in 07 10 02; do
  for folder in 1994 2004; do
    [ -f "$game/$folder/object${set}00.bmp" ] &&
      seed "${folder}_object${set}00" "$game/$folder/object${set}00.bmp" "$game/$folder/object${set}00.msk" 01
  done
done
# A header that claims a huge picture (the rest of the file is missing), and no picture at all.
printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x30\x75\x00\x00\x30\x75\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00' \
  >"$out/sprite_store/.huge_header"
printf 'BM' >"$out/sprite_store/.bare"
seed huge_header "$out/sprite_store/.huge_header" "$out/sprite_store/.bare"
seed nothing "$out/sprite_store/.bare" "$out/sprite_store/.bare"
rm "$out/sprite_store/.huge_header" "$out/sprite_store/.bare"
# Found by fuzzing: a mask that is a top-down bitmap 20 x 131048 pixels (a negative height tells
# no size before decoding) with a few bytes of its rows.
base64 -d >"$out/sprite_store/top_down_tall_mask" <<'EOF'
ARaGAABCTRYGAAAAAAAANwQAACgAAAAUAAAAGAD+/wEACAAAAAAA4CEAAGEPAACAAQBhDwAAAAEAAAAArAAAAAAAAAEAHgAfHx8lJQAA+QArAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAJiYmJu7sAO3t7QAmKysA
EOF

find "$out" -type f | wc -l | xargs echo "seed files:"
du -sh "$out"
