#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; the `fuzz` preset) and runs each on its corpus.
#
#   scripts/fuzz.sh --smoke          each target a few seconds; fails on any crash
#   scripts/fuzz.sh [--seconds N]    each target N seconds (default 600), all at once
#   options: --jobs J (targets run side by side), --only NAME (one target)
#
# Seeds: tests/fuzz/corpus/<target>/ (kept reproducers and hand seeds, saves the
# tests write) and, for the sheets, the shipped sheets. Inputs the fuzzer finds
# go to build/fuzz/corpus/<target>/, crashes to build/fuzz/artifacts/<target>/,
# each run's output to build/fuzz/logs/<target>.log. A crash makes the exit
# status non-zero; put its reproducer into tests/fuzz/corpus/<target>/ with
# the fix.
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=0
seconds=600
jobs=""
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1; seconds=4 ;;
    --seconds) seconds="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --only) only="$2"; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "fuzz: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
case "$seconds" in ''|*[!0-9]*) echo "fuzz: --seconds takes a whole number" >&2; exit 2 ;; esac

scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset fuzz "${launcher[@]}" >/dev/null
if ! cmake --build --preset fuzz >build/fuzz/build.log 2>&1; then
  grep -E "error|FAILED" build/fuzz/build.log | head -30
  echo "fuzz: the build failed (build/fuzz/build.log)" >&2
  exit 1
fi
grep -E "warning:" build/fuzz/build.log | head -20 || true

targets=(save_text sheets dates converters big_integers prefs game_server)
if [ -n "$only" ]; then
  targets=("$only")
fi
out=build/fuzz
if [ -z "$jobs" ]; then
  jobs=${#targets[@]}
fi

seed() {
  local target=$1 work=$out/corpus/$1
  mkdir -p "$work" "$out/artifacts/$target" "$out/logs"
  if [ "$target" = sheets ]; then
    # A sheet seed is "<sheet name>\n<sheet text>"; the index seeds itself.
    for f in content/resources/text/statics/*.json; do
      name=$(basename "$f" .json)
      if [ "$name" = versions ]; then
        cp "$f" "$work/shipped-index"
      else
        { printf '%s\n' "${name%_*}"; cat "$f"; } >"$work/shipped-$name"
      fi
    done
  fi
}

run() {
  local target=$1
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$out/artifacts/$target/")
  if [ "$smoke" = 1 ]; then
    # Smoke runs stay short: small inputs, the corpus read once.
    args+=(-max_len=4096)
  fi
  "$out/tests/fuzz/fuzz_$target" "${args[@]}" "$out/corpus/$target" "tests/fuzz/corpus/$target" \
    >"$out/logs/$target.log" 2>&1
}

summary() {
  local target=$1 status=$2 log=$out/logs/$1.log
  local runs crashes
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  crashes=$(find "$out/artifacts/$target" -type f -newer "$out/logs/.started" | wc -l)
  printf '%-14s %12s runs  %s crash file(s)  exit %s\n' "$target" "${runs:-?}" "$crashes" "$status"
}

mkdir -p "$out/logs"
touch "$out/logs/.started"
for t in "${targets[@]}"; do
  seed "$t"
done

declare -A pid status
failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run "$t" &
  pid[$t]=$!
  running=$((running + 1))
done
for t in "${targets[@]}"; do
  if wait "${pid[$t]}"; then status[$t]=0; else status[$t]=$?; failed=1; fi
done

echo "fuzz: ${seconds} s per target"
for t in "${targets[@]}"; do
  summary "$t" "${status[$t]}"
  if [ "${status[$t]}" != 0 ]; then
    { grep -E "ERROR|fuzz check failed|SUMMARY|Test unit written" "$out/logs/$t.log" || true; } | head -5 | sed 's/^/    /'
  fi
done
exit "$failed"
