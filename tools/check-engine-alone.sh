#!/usr/bin/env bash
# Checks that the engine stands on its own: no file in engine/ includes a header of game/, and a copy of the
# tree without the game (game/, app/, tests/game/, bench/) configures with the debug preset, builds and passes
# its tests. The copy lives in a temporary folder that is removed afterwards; the working tree is not touched.
# Needs what ./farm installs (run ./farm test once first). Jobs: CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL, else every core.
#
#   tools/check-engine-alone.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf 'check-engine-alone: %s\n' "$*" >&2; }

game_includes=$(grep -rnE '#[[:space:]]*include[[:space:]]*["<]game/' "$root/engine" || true)
if [ -n "$game_includes" ]; then
    say "engine/ must not include headers of game/; found:"
    printf '%s\n' "${game_includes//$root\//}" >&2
    exit 1
fi

copy=$(mktemp -d "${TMPDIR:-/tmp}/idlefarm-engine.XXXXXX")
trap 'rm -rf "$copy"' EXIT
tar -C "$root" --anchored --exclude=./.git --exclude=./build --exclude=./game --exclude=./app \
    --exclude=./tests/game --exclude=./bench -cf - . | tar -C "$copy" -xf -

# The copy's folder is new each time: ccache matches its compiles by paths relative to it.
export CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1

say "building and testing the engine alone in $copy"
cd "$copy"
cmake --preset debug >/dev/null
cmake --build --preset debug --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --preset debug --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
say "the engine builds and passes its tests without the game"
