#!/usr/bin/env bash
# Sets up, builds the checked configuration (AddressSanitizer,
# UndefinedBehaviorSanitizer, libstdc++ assertions) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset checked >/dev/null
cmake --build --preset checked
ctest --preset checked "$@"
