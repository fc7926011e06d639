#!/usr/bin/env bash
# Builds the fuzz targets with clang (ZOLP_FUZZ=ON, in build-fuzz/) and runs
# each from its seed corpus for SECONDS (default 60), as many at a time as
# there are cores (FUZZ_JOBS to say otherwise). A crash, a leak, a sanitizer
# report, an input that runs longer than 30 seconds or a run out of memory
# fails the script; the input that did it is left in build-fuzz/artifacts/.
# Without TARGETs it runs every fuzz/fuzz_*.cpp.
#
# usage: fuzz/run-fuzzers.sh [SECONDS [TARGET...]]   e.g. fuzz/run-fuzzers.sh 600 fuzz_map_play
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        name=${source##*/}
        targets+=("${name%.cpp}")
    done
fi
jobs=${FUZZ_JOBS:-$(nproc)}

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DZOLP_WITH_SDL=OFF -DZOLP_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# The targets write their files in scratch folders under TMPDIR: in memory,
# where the line store's flush to disk costs nothing, and in one folder of
# this run's, removed at its end, so that a target that crashed or was killed
# leaves nothing behind.
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || memory=${TMPDIR:-/tmp}
TMPDIR=$(mktemp -d "$memory/zolp-fuzz-run-XXXXXX")
export TMPDIR
running=()
stop() {
    local pid
    for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$TMPDIR"
}
trap stop EXIT
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"

# One target: new inputs go to a throw-away folder (the checked-in seeds stay
# as they are), libFuzzer's report to a log shown when the run is over.
fuzz() {  # target
    local target=$1 name=${1#fuzz_}
    local found
    found=$(mktemp -d -p "$TMPDIR")
    local options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1 -close_fd_mask=2
                   -artifact_prefix="$build/artifacts/$target-")
    [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
    local status=0
    "$build/bin/$target" "${options[@]}" "$found" "fuzz/corpus/$name" >"$TMPDIR/$target.log" 2>&1 || status=$?
    rm -rf "$found"
    return "$status"
}

# Waits for one run to end, shows its log and fails on a finding.
declare -A target_of
finish_one() {
    local pid status=0
    wait -n -p pid "${running[@]}" || status=$?
    local left=() other
    for other in "${running[@]}"; do [ "$other" = "$pid" ] || left+=("$other"); done
    running=("${left[@]}")
    local target=${target_of[$pid]}
    echo "== $target: $seconds s"
    cat "$TMPDIR/$target.log"
    if [ "$status" -ne 0 ]; then
        echo "== $target failed (exit status $status); the input is in $build/artifacts/" >&2
        exit 1
    fi
}

for target in "${targets[@]}"; do
    [ ${#running[@]} -lt "$jobs" ] || finish_one
    fuzz "$target" &
    running+=($!)
    target_of[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done
echo "== every fuzz target ran clean"
