#!/bin/sh
# Runs a command with all its output in a log file and shows one line of progress
# instead: the message and the last percentage the command printed ("[ 42%]" of
# the build). The line is cleared when the command succeeds; when it fails, the
# end of the log is shown and the command's exit code returned.
#
#   sh tools/quietly.sh LOG MESSAGE COMMAND [ARGUMENT...]
log=$1
message=$2
shift 2
mkdir -p "$(dirname "$log")"
status_file=$log.status
echo 1 > "$status_file"
{ "$@"; echo $? > "$status_file"; } 2>&1 | tee "$log" | awk -v message="$message" '
    BEGIN { printf "%s ...", message; fflush() }
    match($0, /^\[ *[0-9]+%\]/) {
        percent = substr($0, RSTART + 1, RLENGTH - 2); gsub(/ /, "", percent)
        printf "\r%s ... %s", message, percent; fflush()
    }
    END { printf "\r\033[K"; fflush() }'
status=$(cat "$status_file")
rm -f "$status_file"
if [ "$status" != 0 ]; then
    echo "$message failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
fi
exit "$status"
