#!/usr/bin/env bash
# Installs what is missing, builds the default preset and runs the executable.
# Arguments go to the executable: scripts/run.sh [LEVEL] [-Frames=N] [-FixedDeltaTime=SECONDS] [-Trace=FILE]
# Without a level it runs the demo level until interrupted (Ctrl-C shuts it down cleanly).
set -euo pipefail
cd "$(dirname "$0")/.."
# Set-up and build talk on standard error: standard output is the executable's (-Trace=- writes there).
bash scripts/setup.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default >&2
exec build/default/Palvine/Binaries/Linux/Palvine "$@"
