#!/usr/bin/env bash
# After the program has left the terminal, its last screen stays as it was shown:
# the shell header and the end screen on their own rows and in their colours, not
# as plain text below what the terminal showed before.
source "$(dirname "$0")/lib.sh" "$1"

escape=$'\e['

start_command "echo frühere Ausgabe; ./quibmnp"
wait_for "0 = Ende"
leave_for_shell
header=$(styled_row 0)
[[ $header == *"Zurück zu Reiseabrechnung"* ]] || fail "the shell header is not on the first row"
[[ $header == "$escape"* ]] || fail "the shell header lost its colours"
type_text "exit"
keys Enter
wait_for "0 = Ende"

leave_from_menu
wait_for "Ende Reiseabrechnung"
[ "$(screen | head -1 | tr -d ' ')" = "" ] || fail "the end screen does not start on the first row"
ending=$(styled_row 1)
[[ $ending == *"Ende Reiseabrechnung"* ]] || fail "the end screen's title is not on its row"
[[ $ending == "$escape"* ]] || fail "the end screen lost its colours"
pass
