#!/usr/bin/env bash
# Makes every sound the game plays beside the program:
#   1994/ and 2004/: the effects and environment loops (synthesised by make_effects), and the
#   countdown voices 0..15: Dutch under the names the game loads (N.ogg), English in en/N.ogg;
#   Brixel.ogg: the start-up jingle.
# The 1994 set is chip sound (made at 11 kHz and 8 bits) with a robot voice; the 2004 set is full range
# with a natural voice and a little room. Each set speaks both languages with the same voice.
# Needs sox (libsox-fmt-base), espeak-ng and oggenc (vorbis-tools).
# Usage: make_sounds.sh MAKE_EFFECTS PROGRAM_FOLDER
set -euo pipefail
make_effects=${1:?usage: make_sounds.sh MAKE_EFFECTS PROGRAM_FOLDER}
out=${2:?usage: make_sounds.sh MAKE_EFFECTS PROGRAM_FOLDER}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# encode WAV OGG: a quality high enough that the coding noise stays far under the sound, so
# the fades at both ends stay clean (the 1994 crunch is in the sounds themselves).
encode() {
  local quality=6
  [[ $2 == */1994/* ]] && quality=4
  mkdir -p "$(dirname "$2")"
  oggenc -Q -q "$quality" "$1" -o "$2" 2>/dev/null
}

"$make_effects" "$tmp/made"
for set in 1994 2004; do
  for wav in "$tmp/made/$set"/*.wav; do
    name=$(basename "$wav" .wav)
    encode "$wav" "$out/$set/$name.ogg"
  done
done
encode "$tmp/made/Brixel.wav" "$out/Brixel.ogg"

# voice SET LANGUAGE FOLDER: the numbers 0..15 spoken, trimmed to the word, with short fades
# so that no number starts or ends with a click.
voice() {
  local set=$1 language=$2 folder=$3 variant=m3 pitch=45 speed=160 colour=(reverb 15 50 40)
  local format=(-r 44100 -b 16)
  if [[ $set == 1994 ]]; then
    variant=robosoft pitch=40 speed=170 colour=(rate 8000 overdrive 5) format=(-r 11025 -b 8)
  fi
  local n
  for n in $(seq 0 15); do
    espeak-ng -v "$language+$variant" -p "$pitch" -s "$speed" -w "$tmp/voice.wav" "$n"
    sox -V1 "$tmp/voice.wav" "$tmp/word.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
      "${colour[@]}" highpass 40 gain -n -3
    sox -V1 "$tmp/word.wav" "$tmp/faded.wav" fade q 0.005 -0 0.04 pad 0.002 0.002
    sox -V1 "$tmp/faded.wav" "${format[@]}" "$tmp/set.wav" dither -s
    # Stored at 44100 Hz, like the effects: clean ends after encoding, no resampling in play.
    sox -V1 "$tmp/set.wav" -b 16 "$tmp/final.wav" rate 44100 fade q 0.002 -0 0.01
    encode "$tmp/final.wav" "$out/$set/$folder$n.ogg"
  done
}

for set in 1994 2004; do
  voice "$set" nl ""
  voice "$set" en en/
done
