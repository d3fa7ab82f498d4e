#!/usr/bin/env bash
# Builds the file fuzzer with clang in build/fuzz and runs it for the given number
# of seconds on a copy of the seed corpus. Findings land in build/fuzz/findings/.
#   tests/fuzz/run_fuzz.sh 60
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLOMAR_FUZZ=ON -DVELLOMAR_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target fuzz_files

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/fuzz/corpus/* "$corpus"/
mkdir -p "$build/findings"
# The target writes each input to a file and saves it back, and every save waits for
# the disk: in memory (tmpfs) that wait is none.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Leaks are findings too. Each allocation keeps a short stack (two frames) and freed
# memory waits little before reuse: recording a deep stack for every allocation took
# most of the time, and the memory grew with every new stack.
ASAN_OPTIONS=detect_leaks=1:max_malloc_fill_size=0:malloc_context_size=2:quarantine_size_mb=4 \
  UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/bin/fuzz_files" -max_total_time="$seconds" -max_len=16384 \
  -dict="$root/tests/fuzz/files.dict" -artifact_prefix="$build/findings/" "$corpus"
