#!/usr/bin/env bash
# Sets up, builds the release game and runs it headless on its simulated clock.
# Every argument goes to the game (see --help); the default is 600 simulated seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target prison-idle
exec build/release/src/main/prison-idle "$@"
