#!/usr/bin/env bash
# Runs every test program of a build folder at once, each repeated in-process for a while, so that the tests
# also run on a loaded machine; reports each program's failed repeats. Exit 1 when any failed.
#   tools/soak-tests.sh [BUILD_FOLDER] [SECONDS]     (default build/debug, 60)
set -euo pipefail
folder=${1:-build/debug}
seconds=${2:-60}
log=$(mktemp -d "${TMPDIR:-/tmp}/idlefarm-soak.XXXXXX")
trap 'rm -rf "$log"' EXIT

mapfile -t programs < <(find "$folder/tests" -type f -executable -name '*_tests' | sort)
[ "${#programs[@]}" -gt 0 ] || { echo "soak: no test programs in $folder/tests" >&2; exit 2; }
launch=()
# ThreadSanitizer's runtime cannot map its shadow memory under some kernels' address randomisation.
if setarch "$(uname -m)" -R true 2>/dev/null; then launch=(setarch "$(uname -m)" -R); fi
for program in "${programs[@]}"; do
    name=$(basename "$program")
    (timeout --signal=INT "$seconds" "${launch[@]}" "$program" --gtest_repeat=-1 --gtest_shuffle \
        --gtest_brief=1 >"$log/$name.out" 2>&1 || true) &
done
wait

status=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    repeats=$(grep -c '^\[==========\] [0-9]* tests\? from .* ran' "$log/$name.out" || true)
    failures=$(grep -c '^\[  FAILED  \]' "$log/$name.out" || true)
    sanitizer=$(grep -c 'WARNING: ThreadSanitizer\|ERROR: AddressSanitizer' "$log/$name.out" || true)
    printf '%-40s %6s repeats %4s failed %4s sanitizer reports\n' "$name" "$repeats" "$failures" "$sanitizer"
    if [ "$failures" -gt 0 ] || [ "$sanitizer" -gt 0 ]; then
        status=1
        grep -m 20 '^\[  FAILED  \]\|Failure$\|WARNING: ThreadSanitizer' "$log/$name.out" || true
    fi
done
exit $status
