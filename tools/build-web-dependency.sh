#!/usr/bin/env bash
# Compiles one library the game links, from its Debian source package, to WebAssembly with emscripten, and
# installs it (static library and headers) into PREFIX. ./farm web calls it once per library and version; the
# result is kept outside the clone, so a fresh clone on the same machine does not build it again.
#   tools/build-web-dependency.sh gmp|box2d VERSION PREFIX
# VERSION is the Debian source version (the one of the installed -dev package), so the headers the native
# build uses and the library the browser build links are the same release. Needs a deb-src line for it.
set -euo pipefail

name=$1
version=$2
prefix=$3
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source -qq --only-source "$name=$version" >/dev/null ||
    { echo "build-web-dependency: cannot fetch the source package $name=$version"; exit 1; }
source_dir=$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)
cd "$source_dir"

# Runs a step with its output in a file, shown only when the step fails.
quietly() {
    "$@" >step.log 2>&1 || { tail -n 40 step.log; echo "build-web-dependency: $name: failed: $*"; exit 1; }
}

build_gmp() {
    # Debian's tarball leaves out the manual, but configure still writes its Makefile and make still enters it.
    mkdir -p doc
    printf 'all install:\n' >doc/Makefile.in
    quietly emconfigure ./configure --disable-assembly --host none --enable-cxx --disable-shared --enable-static \
        --prefix="$prefix"
    quietly emmake make -j"$jobs"
    quietly emmake make install
}

build_box2d() {
    quietly emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    quietly cmake --build build --parallel "$jobs"
    quietly cmake --install build
}

# Into a temporary folder first, so that an interrupted build never leaves a prefix that looks finished.
final=$prefix
prefix=$prefix.partial
rm -rf "$prefix"
"build_$name"
mv "$prefix" "$final"
