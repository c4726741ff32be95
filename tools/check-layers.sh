#!/bin/sh
# The layers of the source tree, checked on the include lines:
#  - above platform/ (common/ and the programs that link it) the headers in angle
#    brackets are those of the C++ standard library and of C++ libraries (.hpp):
#    no system, C library or curses header, and no header of the platform layer's
#    backends;
#  - platform/ includes nothing of common/ or of a program, common/ nothing of a
#    program, and no program folder includes another program's headers;
#  - the units of common/ (a header and the sources that start with it) include
#    each other without a circle.
# Usage: check-layers.sh SOURCE_DIR. Exit code 1 and one line per fault when one is
# found.
set -u
cd "$1" || exit 2

programs="entry lists utilities install export"
above="common entry lists utilities export"
status=0
fault() { echo "$1"; status=1; }

standard="algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv
cfloat charconv chrono cinttypes climits clocale cmath codecvt compare complex
concepts condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio
cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected
filesystem format forward_list fstream functional future initializer_list iomanip
ios iosfwd iostream istream iterator latch limits list locale map memory
memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
stdexcept stop_token streambuf string string_view syncstream system_error thread
tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
variant vector version"

# The include lines of a folder's sources: "file:header" with the header as written.
includes() {
    for file in "$1"/*.cpp "$1"/*.h; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$file" |
            sed "s|^|$file:|"
    done
}

for folder in $above; do
    [ -d "$folder" ] || continue
    for line in $(includes "$folder"); do
        header=${line#*:}
        case "$header" in
        \<*\>)
            name=${header#<}; name=${name%>}
            case "$name" in *.hpp) continue ;; esac
            case " $(echo $standard) " in
            *" $name "*) ;;
            *) fault "${line%%:*}: includes the system header $header" ;;
            esac ;;
        \"platform/backend.h\"|\"platform/headless.h\")
            fault "${line%%:*}: includes the backend header $header" ;;
        esac
    done
done

# The folders a folder may include from, besides its own.
allowed() {
    case "$1" in
    platform) echo "platform" ;;
    common) echo "platform common" ;;
    install) echo "install" ;;
    *) echo "platform common $1" ;;
    esac
}

for folder in platform common $programs; do
    [ -d "$folder" ] || continue
    for line in $(includes "$folder"); do
        header=${line#*:}
        case "$header" in \"*/*\") ;; *) continue ;; esac
        top=${header#\"}; top=${top%%/*}
        case " platform common $programs " in *" $top "*) ;; *) continue ;; esac
        case " $(allowed "$folder") " in
        *" $top "*) ;;
        *) fault "${line%%:*}: $folder/ includes $header" ;;
        esac
    done
done

# The unit of a file of common/: its own name when it has a header, else the header
# it includes first (a source without a header of its own starts with its unit's).
unit() {
    base=$(basename "$1"); base=${base%.*}
    if [ -f "common/$base.h" ]; then echo "$base"; return; fi
    sed -n 's/^#include "common\/\([a-z_]*\)\.h".*/\1/p' "$1" | head -n 1
}

edges=$(for file in common/*.cpp common/*.h; do
    from=$(unit "$file")
    sed -n 's/^#include "common\/\([a-z_]*\)\.h".*/\1/p' "$file" |
        while read -r to; do [ "$to" = "$from" ] || echo "$from $to"; done
done | sort -u)
if ! echo "$edges" | tsort >/dev/null 2>/tmp/check-layers.$$; then
    fault "common/: the units include each other in a circle: $(grep -v '^tsort: input contains a loop' /tmp/check-layers.$$ | sed 's/^tsort: //' | tr '\n' ' ')"
fi
rm -f /tmp/check-layers.$$

exit $status
