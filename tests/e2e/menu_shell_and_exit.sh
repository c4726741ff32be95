#!/usr/bin/env bash
# The main menu in a real terminal: cursor keys move the bar, Esc then "v" leaves
# for the shell and "exit" brings back exactly the same screen, Esc then "j" ends
# the program with exit code 0 and the end screen stays readable.
source "$(dirname "$0")/lib.sh" "$1"

bar_on_item_3() { [ "$(row_styles 10)" = "$bar" ]; }
as_before() { [ "$(below_header)" = "$before" ]; }

start_program quibmnp
wait_for "0 = Ende"
screen | grep -q "Reiseabrechnung" || fail "header line missing"
wait_until "no bar on item 1" rows_styled_apart 8 9
bar=$(row_styles 8)
keys Down Down
wait_until "the bar did not move to item 3" bar_on_item_3
before=$(below_header)

leave_for_shell
type_text "exit"
keys Enter
wait_for "0 = Ende"
wait_until "screen after the shell differs from the screen before" as_before

keys Escape
wait_for "Programm wirklich abbrechen?"
type_text j
expect_exit 0
wait_for "Ende Reiseabrechnung"
pass
