#!/usr/bin/env bash
# Builds the game twice, as shipped and under AddressSanitizer with
# UndefinedBehaviorSanitizer, and runs the whole test suite on both builds;
# after the first, it checks that the walls leave every shipped map in sight.
# Each build has a folder of its own, apart from the README's Release build in
# build/, so neither command undoes the other and a second run only rebuilds
# what changed.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

run() {  # build-dir, extra cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run build-tests
# Every shipped map must stay readable with the walls on.
build-tests/bin/check_visibility
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run build-sanitize -DZOLP_SANITIZE=ON
