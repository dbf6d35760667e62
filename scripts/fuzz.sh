#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a short time (QKIRO_FUZZ_SECONDS, 20 s by
# default), when clang's libFuzzer is there; ./test runs it last, and it runs alone as well.
# Exits non-zero on a finding: a crash, undefined behaviour, or an input slow by itself.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds=${QKIRO_FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null ||
  ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "== clang with libFuzzer not found: fuzz targets skipped"
  exit 0
fi
echo "== Fuzz targets, ${fuzz_seconds} s each"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQKIRO_FUZZ=ON -DQKIRO_BUILD_APP=OFF -DQKIRO_BUILD_TESTS=OFF -DQKIRO_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"

# The processor time, user and system, in milliseconds of one run of the target on one input
# alone, its output in <log>. Its wall clock is given a minute, far past any stall of a busy
# machine: only an input that never ends, or one that fails, stops it (a non-zero status).
cpu_ms() {
  local target=$1 input=$2 log=$3 status=0 TIMEFORMAT='%3U %3S'
  { time "$target" -timeout=60 "$input" >"$log" 2>&1; } 2>"$log.times" || status=$?
  awk '{ printf "%d\n", ($1 + $2) * 1000 }' "$log.times"
  return "$status"
}

# The processor time in milliseconds that an input takes by itself: its run alone less a run on
# an empty input, which is the target's start (the sanitizers' and the fuzzer's set-up take
# up to half a second). A non-zero status when the input's run fails.
input_cpu_ms() {
  local target=$1 input=$2 log=$3 start run
  : >build/fuzz/empty-input
  start=$(cpu_ms "$target" build/fuzz/empty-input "$log.start") || start=0
  run=$(cpu_ms "$target" "$input" "$log") || return 1
  echo $((run > start ? run - start : 0))
}

# fuzz_target <name>: the target on its corpus and seeds for its time. An input that takes a
# second is a finding: the user would wait as long with a frozen window. A processor shared
# with other work can stall any input past that second of the wall clock, so one that ran past
# it is run again alone and judged by the processor time it takes there: a second or more, the
# phase fails; less, the machine was busy, and fuzzing goes on for the time left.
fuzz_target() {
  local name=$1
  local target="build/fuzz/tests/fuzz/$name" corpus="build/fuzz/corpus/$name"
  local log="build/fuzz/$name.log" seeds="tests/fuzz/seeds/${name#fuzz_}"
  local deadline=$((SECONDS + fuzz_seconds)) slow left cpu
  mkdir -p "$corpus"
  [ -d "$seeds" ] || seeds=""
  echo "-- $name"
  while :; do
    left=$((deadline - SECONDS))
    [ "$left" -ge 1 ] || left=1
    rm -f "build/fuzz/$name-"timeout-*
    "$target" -max_total_time="$left" -timeout=1 -print_final_stats=0 \
      -artifact_prefix="build/fuzz/$name-" "$corpus" $seeds 2>"$log" && return 0
    slow=$(ls "build/fuzz/$name-"timeout-* 2>/dev/null | head -n1)
    if [ -z "$slow" ]; then
      tail -n 60 "$log"
      echo "$name found a failure"
      return 1
    fi
    if ! cpu=$(input_cpu_ms "$target" "$slow" "$log.alone"); then
      tail -n 60 "$log.alone"
      echo "$name found an input that fails, or takes a minute, alone: $slow"
      return 1
    fi
    if [ "$cpu" -ge 1000 ]; then
      tail -n 60 "$log.alone"
      echo "$name found an input slow by itself: $slow (${cpu} ms of processor time alone)"
      return 1
    fi
    echo "   an input past the time limit took ${cpu} ms of processor time alone:" \
      "the machine was busy; fuzzing goes on"
    [ "$SECONDS" -lt "$deadline" ] || return 0
  done
}

# One target per source, so a binary left from a removed source is not run.
for source in tests/fuzz/*.cpp; do
  fuzz_target "fuzz_$(basename "$source" .cpp)" || exit 1
done
