#!/usr/bin/env bash
# SIGTERM while keys keep arriving faster than they are read (`yes | quibmnp`): the
# program ends within a second with exit code 3, whatever is still buffered.
source "$(dirname "$0")/lib.sh" "$1"

# The program writes its own process id before it starts.
start_command "yes | sh -c 'echo \$\$ > .pid; exec ./quibmnp'"
wait_for "Reiseabrechnung"
sleep 1
kill -TERM "$(cat "$WORK/.pid")"
for i in $(seq 1 10); do
    [ -s "$WORK/.exitcode" ] && break
    sleep 0.1
done
[ -s "$WORK/.exitcode" ] || fail "still running a second after SIGTERM"
expect_exit 3
pass
