#!/usr/bin/env bash
# The works on a whole annual file through the real programs: from quibmnp's item
# 2, quibdrp sorts the file (item 9), shows the year list (item 8) and prints it
# (item 6, the printer set by hand as the delivered settings have no printer
# codes); "0" goes back to quibmnp's menu.
source "$(dirname "$0")/lib.sh" "$1"

# The trip of 3 May 1996, then the same trip to Kiel dated 1 February.
may=$GOLDEN_DIR/domestic_two_day_trip.96
sed 's/^03\.05\.^/01.02.^/; s/^Hamburg /Kiel    /' "$may" > "$WORK/february.rec"
cat "$may" "$WORK/february.rec" > "$WORK/quib.96"
cp "$WORK/quib.96" "$WORK/unsorted.96"

# A menu item of quibdrp for the year 1996.
item_for_1996() {
    wait_for "Abrechnungen bearbeiten"
    type_text "$1"
    wait_for "Jahr:"
    type_text 1996; keys Enter
}

start_program quibmnp
wait_for "0 = Ende"
type_text 2
item_for_1996 9
wait_for "Jahresdatei sortieren?"
type_text j
wait_for "Sortieren beendet, Taste drücken"
keys Enter
cat "$WORK/february.rec" "$may" > "$WORK/expected.96"
cmp -s "$WORK/quib.96" "$WORK/expected.96" || fail "the file is not in the order of the days"
cmp -s "$WORK/quib.sav" "$WORK/unsorted.96" || fail "the previous file is not kept"

item_for_1996 8
wait_for "Reiseziel"
wait_for "Jahressumme 1996"
[ "$(screen_cut 7 4 4)" = "Kiel" ] || fail "the screen list does not start with the first trip"
keys Space

item_for_1996 6
wait_for "Jahresliste drucken?"
type_text j
wait_for "Automatische Druckereinstellung nicht eingestellt"
keys Enter
# The menu stays under the windows of the printout: the printout is done when they
# have gone.
wait_gone "Jahresliste wird gedruckt"
wait_for "6 = Jahresliste                      drucken"
grep -qa "Jahres-Reiseabrechnung 1996" "$WORK/lpt1.prn" || fail "no year list printed"
grep -qa "Jahressumme 1996" "$WORK/lpt1.prn" || fail "no totals printed"

type_text 0
wait_for "0 = Ende"
leave_from_menu
pass
