#!/bin/sh
# A new year's foreign table is one file. In a scratch copy of the tree the newest
# table of data/ is copied under the next year's name, and nothing else is changed:
# the package builds and delivers the new table in its delivered form, the unit
# tests of the given test folders build and pass, and quibinst installs the table.
# The build is one without optimisation or debug information, which compiles
# fastest, with the jobs of CMAKE_BUILD_PARALLEL_LEVEL (else every processor).
#
#   sh new_year_table.sh SOURCE SCRATCH CXX_COMPILER TEST_FOLDER...
set -u
source=$1 scratch=$2 compiler=$3
shift 3
fail() { echo "FAILED: $*" >&2; exit 1; }
# The last lines of a step's log, when the step failed.
failWithLog() { tail -n 40 "$2" >&2; fail "$1 (the whole output in $2)"; }

rm -rf "$scratch" && mkdir -p "$scratch/tree" || exit 1
for entry in "$source"/*; do
    [ -e "$entry/CMakeCache.txt" ] || cp -R "$entry" "$scratch/tree/" || exit 1
done
for newest in "$scratch/tree/data"/quib.a[0-9][0-9]; do :; done
year=${newest##*.a}
next=quib.a$(printf '%02d' $(( (${year#0} + 1) % 100 )))
cp "$newest" "$scratch/tree/data/$next" || exit 1

build=$scratch/build
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# First the package alone, as "make run" builds it; then the same build with the tests.
configure() {
    cmake -S "$scratch/tree" -B "$build" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER="$compiler" \
          -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DQUIB_BENCHMARKS=OFF \
          -DQUIB_NEWER_BUILD=OFF -DBUILD_TESTING="$1" > "$scratch/configure.log" 2>&1 ||
        failWithLog "the scratch tree does not configure" "$scratch/configure.log"
}
configure OFF
cmake --build "$build" -j "$jobs" > "$scratch/package.log" 2>&1 ||
    failWithLog "the package does not build" "$scratch/package.log"
package=$build/package
[ -f "$package/$next" ] || fail "the package does not deliver $next"
cmp -s "$package/quib.a$year" "$package/$next" || fail "$next is not delivered in the form of quib.a$year"

configure ON
for folder in "$@"; do
    prefix=$(echo "$folder" | tr / _)
    cmake --build "$build" -j "$jobs" --target "tests_$prefix" > "$scratch/tests_$prefix.log" 2>&1 ||
        failWithLog "the tests of $folder do not build" "$scratch/tests_$prefix.log"
    for source in "$scratch/tree/tests/$folder"/*.cpp; do
        test=test_${prefix}_$(basename "$source" .cpp)
        "$build/bin/$test" --gtest_brief=1 > "$scratch/$test.log" 2>&1 || failWithLog "$test fails" "$scratch/$test.log"
    done
done

installed=$scratch/installed
mkdir "$installed" && (cd "$package" && ./quibinst 0 "$installed") > "$scratch/install.log" 2>&1 ||
    failWithLog "quibinst fails" "$scratch/install.log"
cmp -s "$package/$next" "$installed/$next" || fail "quibinst does not install $next"

rm -rf "$scratch"
echo "a copy of quib.a$year as $next is delivered, passes the tests of $* and is installed"
