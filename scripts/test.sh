#!/usr/bin/env bash
# Installs what the project needs, builds it and runs every test; then runs the core tests
# (game logic and files) again under AddressSanitizer and UndefinedBehaviorSanitizer, and last
# runs every fuzz target a few seconds on its seed corpus (clang, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUMBRIX_SANITIZE=ON \
  -DTUMBRIX_CORE_ONLY=ON -DTUMBRIX_BENCH=OFF >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2 -L core

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTUMBRIX_FUZZ=ON >/dev/null
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j2 -L fuzz
