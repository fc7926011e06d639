#!/usr/bin/env bash
# Builds the fuzz targets with clang (ZOLP_FUZZ=ON, in build-fuzz/) and runs
# each from its seed corpus for SECONDS (default 60). A crash, a leak, a
# sanitizer report, an input that runs longer than 30 seconds or a run out
# of memory fails the script; the input that did it is left in
# build-fuzz/artifacts/.
#
# usage: fuzz/run-fuzzers.sh [SECONDS [TARGET...]]   e.g. fuzz/run-fuzzers.sh 600 fuzz_map_play
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_config fuzz_map_play fuzz_player_records fuzz_readme fuzz_info_pages fuzz_sprite_sheets
                                      fuzz_key_script fuzz_tick_list fuzz_bmp fuzz_wav fuzz_line_store)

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
trap 'rm -rf "$TMPDIR"' EXIT
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    # New inputs go to a throw-away folder; the checked-in seeds stay as they are.
    found=$(mktemp -d -p "$TMPDIR")
    options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1 -close_fd_mask=2
             -artifact_prefix="$build/artifacts/$target-")
    [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
    echo "== $target: $seconds s"
    status=0
    "$build/bin/$target" "${options[@]}" "$found" "fuzz/corpus/$name" || status=$?
    rm -rf "$found"
    if [ "$status" -ne 0 ]; then
        echo "== $target failed (exit status $status); the input is in $build/artifacts/" >&2
        exit 1
    fi
done
echo "== every fuzz target ran clean"
