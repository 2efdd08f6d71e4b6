#!/usr/bin/env bash
# Runs one fuzz target on its seed corpus: run_fuzzer.sh FUZZER SEEDS WORK [libFuzzer options...]
# New inputs go to WORK/corpus and a failing input to WORK/, so the seeds stay as committed.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3
shift 3
mkdir -p "$work/corpus"
exec "$fuzzer" -artifact_prefix="$work/" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
  "$@" "$work/corpus" "$seeds"
