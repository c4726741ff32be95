#!/usr/bin/env bash
# The interactive programs come in two builds of the same sources, quib??p for the
# older processor class and quiba??p for the newer: the files differ; both builds
# of quibmnp start, show the main menu and end with exit code 0, and both builds of
# quibdrp show their menu and return to quibmnp.
source "$(dirname "$0")/lib.sh" "$1"

cd "$WORK" || fail "no scratch directory"
for older in quib??p; do
    newer=quiba${older#quib}
    [ -x "$newer" ] || fail "$newer is missing beside $older"
    cmp -s "$older" "$newer" && fail "$older and $newer are the same build"
done

for program in quibmnp quibamnp; do
    start_program "$program"
    wait_for "0 = Ende"
    leave_from_menu
done

for program in quibdrp quibadrp; do
    start_program "$program"
    wait_for "Abrechnungen bearbeiten"
    type_text 0
    leave_from_menu
done
pass
