#!/bin/sh
# A layer's own headers are reached only by the layers that stand on it. In a scratch
# copy of the tree, configured with its real CMake files, a source of entry/ that
# includes the terminal's header does not compile, as the start-up alone links the
# terminal (and privately); the same include compiles in the start-up. Likewise a
# test of core/ that includes a header of the ui does not compile, as core's tests
# link core alone; the same include compiles in a test of the ui.
# Usage: private_header.sh SOURCE_DIR SCRATCH CXX_COMPILER
source=$1 scratch=$2 compiler=$3
rm -rf "$scratch" && mkdir -p "$scratch/tree" || exit 1
for entry in "$source"/*; do
    [ -e "$entry/CMakeCache.txt" ] || cp -R "$entry" "$scratch/tree/" || exit 1
done
include='#include "terminal/terminal.h"'
echo "$include" > "$scratch/tree/entry/planted.cpp"
echo "$include" > "$scratch/tree/common/startup/planted.cpp"
echo '#include "ui/screen.h"' > "$scratch/tree/tests/core/planted.cpp"
echo '#include "ui/screen.h"' > "$scratch/tree/tests/ui/planted.cpp"
cmake -S "$scratch/tree" -B "$scratch/build" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER="$compiler" \
      -DBUILD_TESTING=ON -DQUIB_BENCHMARKS=OFF -DQUIB_NEWER_BUILD=OFF > "$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; exit 1; }

# Compiles planted.o of the folder (a make target of the build directory) and expects
# it to compile or, with "fails", to fail by not finding the header.
expect() {
    directory=$1 object=$2 header=$3 outcome=$4
    log="$scratch/$(echo "$directory/$object" | tr / _).log"
    if make -C "$scratch/build/$directory" "$object" > "$log" 2>&1; then
        [ "$outcome" = compiles ] && return 0
        echo "$directory/$object compiles an include of $header"; exit 1
    fi
    [ "$outcome" = compiles ] && { echo "$directory/$object does not compile $header:"; cat "$log"; exit 1; }
    grep -q "$header: No such file" "$log" ||
        { echo "$directory/$object fails otherwise than by not finding $header:"; cat "$log"; exit 1; }
}
expect common startup/planted.o terminal/terminal.h compiles
expect entry planted.o terminal/terminal.h fails
expect tests ui/planted.o ui/screen.h compiles
expect tests core/planted.o ui/screen.h fails
