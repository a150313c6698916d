#!/usr/bin/env bash
# Builds what changed and starts the game. Arguments go to the game (see `larkmoor --help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" larkmoor_app >&2
exec "$root/build/App/larkmoor" "$@"
