#!/usr/bin/env bash
# Makes every sound the game plays beside the program, all synthesised here:
#   1994/ and 2004/: the effects, the countdown voices 0..15 and the environment loops;
#   Brixel.ogg: the start-up jingle.
# The 1994 set is small and crunchy (square waves, 11 kHz, 8 bits, Dutch voice); the 2004 set
# is fuller (mixed waves, 44.1 kHz, a little room, English voice).
# Needs sox (libsox-fmt-base), espeak-ng and oggenc (vorbis-tools).
# Usage: make_sounds.sh PROGRAM_FOLDER
set -euo pipefail
out=${1:?usage: make_sounds.sh PROGRAM_FOLDER}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# encode WAV OGG: the 1994 set at low quality (it is crunchy on purpose), the rest better.
encode() {
  local quality=3
  [[ $2 == */1994/* ]] && quality=0
  oggenc -Q -q "$quality" "$1" -o "$2" 2>/dev/null
}

# synth SET NAME PEAK_DB SECONDS SYNTH_ARGS... -- EFFECTS...
# Renders a sox synth recipe for a set at that set's rate and depth, normalised to a peak.
synth() {
  local set=$1 name=$2 peak=$3 seconds=$4
  shift 4
  local args=() effects=()
  while [[ $# -gt 0 && $1 != -- ]]; do args+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  effects=("$@")
  local format=(-r 44100 -b 16)
  [[ $set == 1994 ]] && format=(-r 11025 -b 8)
  # One channel per generator, mixed down to mono afterwards.
  local generators=0 a
  for a in "${args[@]}"; do
    case $a in sine|square|triangle|sawtooth|trapezium|whitenoise|pinknoise|brownnoise|noise)
      generators=$((generators + 1)) ;;
    esac
  done
  sox -V1 -r 44100 -c "$generators" -n "$tmp/raw.wav" synth "$seconds" "${args[@]}" \
    gain -12 "${effects[@]}" remix - gain -n "$peak"
  sox -V1 "$tmp/raw.wav" "${format[@]}" "$tmp/set.wav" dither
  encode "$tmp/set.wav" "$out/$set/$name"
}

effects_for() {
  local set=$1 w=sine room=(reverb 25 50 60)
  if [[ $set == 1994 ]]; then w=square; room=(); fi
  # Pick-up of a bomb: a quick rising blip.
  synth "$set" bom.ogg -6 0.2 $w 500-1000 $w 750-1500 -- fade q 0.005 0.2 0.08 "${room[@]}"
  # Won: a rising arpeggio, C E G C.
  synth "$set" gewonnen.ogg -5 0.9 $w %3 $w %7 $w %10 $w %15 -- delay 0 0.12 0.24 0.36 \
    fade q 0.005 0.9 0.4 "${room[@]}"
  # Explosion: a burst of low noise.
  if [[ $set == 1994 ]]; then
    synth "$set" ontplof.ogg -4 0.6 whitenoise -- lowpass 1800 fade q 0.002 0.6 0.55 overdrive 10
  else
    synth "$set" ontplof.ogg -4 0.9 brownnoise whitenoise -- lowpass 900 fade q 0.002 0.9 0.8 \
      reverb 40 50 80 bass +6
  fi
  # Lost: a falling wail.
  synth "$set" verloren.ogg -6 0.8 $w 700-140 $w 705-141 -- tremolo 7 40 fade q 0.01 0.8 0.3 "${room[@]}"
  # Flag taken: a bright two-note ding.
  synth "$set" vlag.ogg -6 0.35 $w %15 $w %22 -- fade q 0.002 0.35 0.3 "${room[@]}"
  # Bounce: a short low thump.
  if [[ $set == 1994 ]]; then
    synth "$set" bots.ogg -8 0.07 square 140-70 -- fade q 0.002 0.07 0.05
  else
    synth "$set" bots.ogg -8 0.09 sine 170-55 brownnoise -- lowpass 400 fade q 0.002 0.09 0.07
  fi
  # Deaths by the hazards (fire has none).
  synth "$set" waterdood.ogg -5 0.9 pinknoise $w 900-180 -- lowpass 1600 tremolo 9 70 \
    fade q 0.005 0.9 0.5 "${room[@]}"
  synth "$set" elektriciteitdood.ogg -5 0.8 square 55 square 58 whitenoise -- tremolo 23 90 \
    fade q 0.002 0.8 0.4
  synth "$set" laserdood.ogg -5 0.7 $w 2600-160 $w 2610-170 -- tremolo 31 60 fade q 0.002 0.7 0.3 \
    "${room[@]}"

  # Environment loops: whole numbers of every period in their length, so they repeat without
  # a seam; noise hides its own seam. A quiet bed under the effects.
  synth "$set" water.ogg -16 4 pinknoise brownnoise -- lowpass 1000 tremolo 0.25 50
  synth "$set" vuur.ogg -16 3 brownnoise whitenoise -- lowpass 2500 tremolo 6 60 tremolo 1 40
  synth "$set" elektriciteit.ogg -18 2 sawtooth 50 square 100 whitenoise -- lowpass 2200 tremolo 5 30
  synth "$set" laser.ogg -18 2 $w 880 $w 1320 -- tremolo 4 70
}

voices_for() {
  local set=$1 voice=en pitch=45 speed=165 crunch=(rate 22050)
  if [[ $set == 1994 ]]; then voice=nl; pitch=35; speed=175; crunch=(rate 8000 overdrive 6); fi
  local n
  for n in $(seq 0 15); do
    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$tmp/voice.wav" "$n"
    # Trim the silence at both ends so that the number sounds on its second.
    sox -V1 "$tmp/voice.wav" "$tmp/raw.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
      "${crunch[@]}" gain -n -3
    if [[ $set == 1994 ]]; then
      sox -V1 "$tmp/raw.wav" -r 11025 -b 8 "$tmp/set.wav" dither
    else
      sox -V1 "$tmp/raw.wav" -r 44100 -b 16 "$tmp/set.wav" reverb 15 50 40 gain -n -3
    fi
    encode "$tmp/set.wav" "$out/$set/$n.ogg"
  done
}

for set in 1994 2004; do
  mkdir -p "$out/$set"
  effects_for "$set"
  voices_for "$set"
done

# The jingle: a bright chord unfolding over a low fifth, in stereo with room.
sox -V1 -r 44100 -c 6 -n -b 16 "$tmp/raw.wav" synth 2.2 sine %-21 sine %-14 sine %3 sine %7 sine %10 sine %15 \
  gain -15 delay 0 0 0.1 0.2 0.3 0.45 fade q 0.01 2.2 1.2 remix 1,3,5v0.8 2,4,6v0.8 reverb 50 50 90 gain -n -3
encode "$tmp/raw.wav" "$out/Brixel.ogg"
