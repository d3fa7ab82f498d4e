#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang in build/fuzz and runs each for the given number of
# seconds on a copy of its seed corpus, one after the other: the file fuzzer
# (fuzz_files, corpus/), the same over files near the 1 MiB limit
# (fuzz_files_near_limit: fuzz_files with VELLOMAR_FUZZ_NEAR_LIMIT, corpus_near_limit/)
# and the hand-over decoder (fuzz_handover, corpus_handover/). Findings land in
# build/fuzz/findings/. FUZZ_TARGETS picks some of them.
#   tests/fuzz/run_fuzz.sh 60
#   FUZZ_TARGETS=fuzz_handover tests/fuzz/run_fuzz.sh 600
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
targets=${FUZZ_TARGETS:-"fuzz_files fuzz_files_near_limit fuzz_handover"}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLOMAR_FUZZ=ON -DVELLOMAR_TESTS=OFF
binaries=$(for target in $targets; do echo "${target%_near_limit}"; done | sort -u)
# shellcheck disable=SC2086 # the binaries are words
cmake --build "$build" -j "$(nproc)" --target $binaries

mkdir -p "$build/findings"
# The targets write each input to a file and save it back, and every save waits for
# the disk: in memory (tmpfs) that wait is none.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Leaks are findings too. Each allocation keeps a short stack (two frames) and freed
# memory waits little before reuse: recording a deep stack for every allocation took
# most of the time, and the memory grew with every new stack.
export ASAN_OPTIONS=detect_leaks=1:max_malloc_fill_size=0:malloc_context_size=2:quarantine_size_mb=4
export UBSAN_OPTIONS=print_stacktrace=1

for target in $targets; do
  binary=$target
  unset VELLOMAR_FUZZ_NEAR_LIMIT
  case $target in
  fuzz_files)
    seeds="$root/tests/fuzz/corpus"
    options=(-max_len=16384 -dict="$root/tests/fuzz/files.dict")
    ;;
  fuzz_files_near_limit)
    # Inputs stay short: each stands for a file near the limit (GrownFile in fuzz_files.cpp).
    binary=fuzz_files
    export VELLOMAR_FUZZ_NEAR_LIMIT=1
    seeds="$root/tests/fuzz/corpus_near_limit"
    options=(-max_len=16384 -dict="$root/tests/fuzz/files.dict")
    ;;
  fuzz_handover)
    seeds="$root/tests/fuzz/corpus_handover"
    # As long as the local channel's longest message (MaxLocalMessage).
    options=(-max_len=65536)
    ;;
  *) echo "run_fuzz.sh: no fuzzer named $target" >&2; exit 2 ;;
  esac
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  echo "--- $target, $seconds s"
  status=0
  "$build/bin/$binary" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
    -artifact_prefix="$build/findings/$target-" "$corpus" || status=$?
  rm -rf "$corpus"
  [ "$status" = 0 ] || exit "$status"
done
