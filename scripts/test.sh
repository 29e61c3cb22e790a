#!/usr/bin/env bash
# Checks the formatting, builds the program and its tests with warnings as errors and runs every
# test; then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole suite there too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"

# Warnings fail the build here, as they would in review.
bash "$root/scripts/build.sh" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$(nproc)")

echo "== the same suite with AddressSanitizer and UndefinedBehaviorSanitizer"
sanitized=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
BUILD_DIR=$sanitized BUILD_TYPE=Debug bash "$root/scripts/build.sh" -DZORBANIL_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)")
