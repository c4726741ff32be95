#!/bin/sh
# Runs a command with all its output in a log file and shows one line for it
# instead: the message and, on a terminal, the last percentage the command printed
# ("[ 42%]" of the build). When the command succeeds the line is cleared, or with
# --keep ends in "ok", followed by the closing line of a test run (ctest's "100%
# tests passed, 0 tests failed out of N") when the log has one. When it fails, the line ends in "failed" and the log follows
# without its lines of progress and of tests that passed: every error and the whole
# output of every failing test. The command's exit code is returned.
#
#   sh tools/quietly.sh [--keep] LOG MESSAGE COMMAND [ARGUMENT...]
keep=no
if [ "$1" = --keep ]; then
    keep=yes
    shift
fi
log=$1
message=$2
shift 2
mkdir -p "$(dirname "$log")"
terminal=no
[ -t 1 ] && terminal=yes
status_file=$log.status
echo 1 > "$status_file"
{ "$@"; echo $? > "$status_file"; } 2>&1 | tee "$log" | awk -v message="$message" -v terminal="$terminal" '
    BEGIN { if (terminal == "yes") { printf "%s ...", message; fflush() } }
    terminal == "yes" && match($0, /^\[ *[0-9]+%\]/) {
        percent = substr($0, RSTART + 1, RLENGTH - 2); gsub(/ /, "", percent)
        printf "\r%s ... %s", message, percent; fflush()
    }
    END { if (terminal == "yes") { printf "\r\033[K"; fflush() } }'
status=$(cat "$status_file")
rm -f "$status_file"
if [ "$status" = 0 ]; then
    if [ "$keep" = yes ]; then
        echo "$message ... ok"
        grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$' "$log" | tail -n 1
    fi
    exit 0
fi
{
    echo "$message ... failed (the whole output: $log)"
    # Left out: the build's progress, CMake's notes, and each test that passed.
    grep -Ev '^\[ *[0-9]+%\] |^-- |^Consolidate compiler generated dependencies|^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log"
} >&2
exit "$status"
