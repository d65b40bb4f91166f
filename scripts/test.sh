#!/usr/bin/env bash
# The README's test command; CI runs it through .ci/run. Sets up, then:
#   1. builds the release game, which the developer-only text test reads;
#   2. builds the checked configuration (Debug with AddressSanitizer,
#      UndefinedBehaviorSanitizer and libstdc++ assertions) and runs every test;
#   3. the same with the developer flag (the dev configuration), so that the
#      developer-only paths are tested too;
#   4. builds the tests labelled threads under ThreadSanitizer and runs them;
#   5. the fuzz smoke.
# Extra arguments go to every ctest run (for example -R Routine).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage prints its name and, when the next one starts, its time.
started=$SECONDS
stage_name=""
stage_started=$SECONDS
stage() {
  if [ -n "$stage_name" ]; then
    echo "== $stage_name: $((SECONDS - stage_started)) s"
  fi
  stage_name="$*"
  stage_started=$SECONDS
  if [ -n "$stage_name" ]; then
    echo "== $stage_name"
  fi
}

stage "setup"
scripts/setup.sh

# The dev build compiles the checked build's sources again with one macro
# changed, which most of them never read: through ccache those objects come
# back from the checked build's. Debug information holds a build folder, so
# the folder is left out of the cache key (only the recorded compile folder
# of such an object names the other configuration's). A launcher already set
# is kept.
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

stage "release: the game"
cmake --preset release >/dev/null
cmake --build --preset release --target prison-idle

stage "checked: build"
cmake --preset checked >/dev/null
cmake --build --preset checked
stage "checked: every test"
ctest --preset checked "$@"

stage "dev: build"
cmake --preset dev >/dev/null
cmake --build --preset dev
stage "dev: every test"
ctest --preset dev "$@"

stage "tsan: build the tests labelled threads"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
stage "tsan: the tests labelled threads"
ctest --preset tsan "$@"

stage "fuzz: every target briefly on its corpus"
scripts/fuzz.sh --smoke

stage
echo "== every stage passed in $((SECONDS - started)) s"
