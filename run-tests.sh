#!/usr/bin/env bash
# Builds the tests twice and runs them: in build/, beside the README's
# Release build of the game, and in build-sanitize/, under AddressSanitizer
# with UndefinedBehaviorSanitizer; after the first, it checks that the walls
# leave every shipped map in sight. A second run only rebuilds what changed.
#
# build/ runs every test in both number builds and the SDL platform's tests.
# build-sanitize/ builds only what its tests need: every test with 64-bit
# numbers, and with 32-bit numbers the tests of the number code, the one code
# that works differently with each type; the SDL platform, a thin layer over
# SDL that the game reaches only through the runtime, is tested in build/.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

run() {  # build-dir, targets, cmake options...
    local dir=$1 targets=$2
    shift 2
    cmake -S . -B "$dir" -DZOLP_TEST_GLOB='*.cpp' "$@" >/dev/null
    # shellcheck disable=SC2086  # the targets are words
    cmake --build "$dir" -j "$jobs" --target $targets
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run build "zolp_tests_double zolp_tests_float zolp_sdl_tests check_visibility" \
    -DCMAKE_BUILD_TYPE=Release -DZOLP_SANITIZE=OFF -DZOLP_WITH_SDL=ON -DZOLP_FLOAT_TESTS=all
# Every shipped map must stay readable with the walls on.
build/bin/check_visibility
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run build-sanitize "zolp_tests_double zolp_tests_float" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLP_SANITIZE=ON -DZOLP_WITH_SDL=OFF -DZOLP_FLOAT_TESTS=numbers
