#!/usr/bin/env bash
# The edit round trip through both real programs: quibmnp's item 2 starts quibdrp,
# item 1 there hands a report over, quibmnp edits it and starts quibdrp again; the
# edited report then stands at the end of the annual file. A second hand-over given
# up with Esc and "j" puts the report back unchanged. "0" returns to item 2.
source "$(dirname "$0")/lib.sh" "$1"

# Two reports of 3 May 1996: Hamburg, then the same trip to Bremen.
hamburg=$GOLDEN_DIR/domestic_two_day_trip.96
sed 's/^Hamburg /Bremen  /' "$hamburg" > "$WORK/bremen.rec"
sed 's/^Hamburg /Kiel    /' "$hamburg" > "$WORK/kiel.rec"
cat "$hamburg" "$WORK/bremen.rec" > "$WORK/quib.96"

start_program quibmnp
wait_for "0 = Ende"
type_text 2
edit_first_of_3_may
[ "$(screen_cut 4 20 7)" = "Hamburg" ] || fail "stored destination not shown"
change_destination_and_save Kiel
find_3_may 1
cat "$WORK/bremen.rec" "$WORK/kiel.rec" > "$WORK/expected.96"
cmp -s "$WORK/quib.96" "$WORK/expected.96" || fail "the edited report is not at the end"

# The second hand-over is given up: the report goes back unchanged.
[ "$(screen_cut 11 15 6)" = "Bremen" ] || fail "first candidate after the edit"
type_text n
wait_for "Kiel"
type_text j
wait_for "Abrechnung bearbeiten?"
type_text j
wait_for "Reiseanlaß:"
keys Escape
wait_for "Programm wirklich abbrechen? (j/n/v)"
type_text j
wait_for "Programm abgebrochen"
cmp -s "$WORK/quib.96" "$WORK/expected.96" || fail "the given-up report was not put back unchanged"
[ -f "$WORK/quib.sav" ] || fail "no quib.sav"
keys Enter
wait_for "A u s w a h l"
type_text 2
wait_for "Abrechnungen bearbeiten"
type_text 0
wait_for "A u s w a h l"
[ "$(screen_cut 9 24 22)" = "2 = Bearbeiten, Listen" ] || fail "menu"
leave_from_menu
pass
