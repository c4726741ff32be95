#!/usr/bin/env bash
# The main menu in a real terminal: cursor keys move the bar, Esc then "v" leaves
# for the shell and "exit" brings back exactly the same screen, Esc then "j" ends
# the program with exit code 0 and the end screen stays readable.
source "$(dirname "$0")/lib.sh" "$1"

start_program quibmnp
wait_for "0 = Ende"
screen | grep -q "Reiseabrechnung" || fail "header line missing"
keys Down Down
sleep 0.3
before=$(screen | tail -n +2)

leave_for_shell
type_text "exit"
keys Enter
wait_for "0 = Ende"
sleep 0.3
after=$(screen | tail -n +2)
[ "$before" = "$after" ] || fail "screen after the shell differs from the screen before"

keys Escape
wait_for "Programm wirklich abbrechen?"
type_text j
expect_exit 0
wait_for "Ende Reiseabrechnung"
pass
