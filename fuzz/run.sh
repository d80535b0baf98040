#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (preset "fuzz") and runs them one after another for
# SECONDS in all: half for the catalogue reader, a quarter each for the draw
# codes and the list of clubs left out, each over a copy of its seed corpus
# in build/fuzz/, so the repository is never written to. Prints each one's
# executions and coverage; exits non-zero when a fuzzer finds a crash, a
# sanitizer report, a broken invariant or a slow input, and leaves that
# input in build/fuzz/artifacts/.
set -euo pipefail

seconds=${1:-}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]] || [ "$seconds" -lt 3 ]; then
  echo "usage: $0 SECONDS (3 or more)" >&2
  exit 2
fi

cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

# fuzz NAME SECONDS CORPUS DICT SOURCE...: SOURCE the files whose edges count.
fuzz() {
  local name=$1 time=$2 seeds=$3 dict=$4
  shift 4
  local corpus=build/fuzz/corpus-$name log=build/fuzz/last-run-$name.log
  rm -rf "$corpus"
  cp -R "$seeds" "$corpus"
  if [ "$name" = catalogue ]; then
    # The shipped catalogue: a large, real input for the draws and the time limit.
    cp data/kortliste_eng.txt "$corpus/shipped_catalogue.txt"
  fi
  echo "Fuzzing $name for $time s (log: $log)"
  local status=0
  "build/fuzz/fuzz/${name}_fuzzer" "$corpus" \
    -dict="$dict" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$time" -print_final_stats=1 -print_coverage=1 \
    -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    sed '/^COVERAGE:/,$d' "$log" | tail -n 40
    echo "The $name fuzzer failed (exit $status); the input is in $artifacts/" >&2
    exit "$status"
  fi
  # libFuzzer's last status line (cov: edges reached in all instrumented
  # code, ft: features) and its final statistics.
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
    "$log" || true
  # Edges of the code under test reached, from -print_coverage.
  local source
  for source in "$@"; do
    awk -v src="$source" '/^(COVERED|UNCOVERED)_FUNC:/ && index($0, src) {
           split($0, f, "edges: "); split(f[2], e, "[/ ]"); hit += e[1]; all += e[2]
         }
         END { if (all) printf "%s: %d of %d edges covered (%.0f%%)\n", src, hit, all, 100 * hit / all }' \
      "$log"
  done
}

quarter=$((seconds / 4))
fuzz catalogue $((seconds - 2 * quarter)) fuzz/corpus fuzz/catalogue.dict src/core/cataloguereader.cpp
fuzz drawcode "$quarter" fuzz/drawcode_corpus fuzz/drawcode.dict \
  src/core/checkedbase32.cpp src/core/drawcode.cpp src/core/leaguecode.cpp
fuzz leaveout "$quarter" fuzz/leaveout_corpus fuzz/leaveout.dict src/core/leaveoutlist.cpp
