#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# one fuzz target for SECONDS seconds (0: no time limit); further arguments go to libFuzzer
# (for example -runs=N). Targets: LevelFile Descriptor SixenseRecording LeapRecording HydraEventPass.
# New inputs collect in build/fuzz/Corpus/TARGET; a crash is written to build/fuzz/Crashes/ and
# belongs in Fuzz/Regressions/TARGET/, which the ordinary test run replays.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
bash scripts/setup.sh >&2
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >&2
info=build/fuzz/Fuzz/$target.txt
if [ ! -f "$info" ]; then
  echo "unknown fuzz target '$target' (see Fuzz/CMakeLists.txt)" >&2
  exit 2
fi
program=$(head -n 1 "$info")
mapfile -t seeds < <(tail -n +2 "$info")
mkdir -p "build/fuzz/Corpus/$target" build/fuzz/Crashes
exec "$program" -max_total_time="$seconds" -artifact_prefix="build/fuzz/Crashes/$target-" "$@" \
  "build/fuzz/Corpus/$target" "${seeds[@]}"
