#!/usr/bin/env bash
# Builds the program and its tests and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite there too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

bash "$root/scripts/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$(nproc)")

echo "== the same suite with AddressSanitizer and UndefinedBehaviorSanitizer"
sanitized=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
BUILD_DIR=$sanitized BUILD_TYPE=Debug bash "$root/scripts/build.sh" -DZORBANIL_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)")
