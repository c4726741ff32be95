#!/bin/sh
# The layer check itself: each folder here is a small tree with one planted fault
# and the line the check must report for it (its file "expected"); the check must
# fail on each with exactly that line, and pass the real tree.
# Usage: run.sh CHECK SOURCE_DIR
check=$1 source=$2 here=$(dirname "$0") status=0
for case in "$here"/*/; do
    name=$(basename "$case")
    output=$(python3 "$check" "$case"); code=$?
    if [ $code -ne 1 ] || [ "$output" != "$(cat "$case/expected")" ]; then
        echo "$name: exit code $code, reported:"; echo "$output"
        echo "expected:"; cat "$case/expected"; status=1
    fi
done
output=$(python3 "$check" /nonexistent/tree); code=$?
[ $code -eq 1 ] || { echo "an empty tree passed: $output"; status=1; }
python3 "$check" "$source" || { echo "the real tree does not pass"; status=1; }
exit $status
