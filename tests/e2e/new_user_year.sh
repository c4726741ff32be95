#!/usr/bin/env bash
# A new user's first reports: two trips typed in quibmnp, then in quibdrp the first
# is changed and the second deleted; back in the main menu the annual file holds
# exactly the changed report, and quib.sav the file before the deletion.
source "$(dirname "$0")/lib.sh" "$1"

start_program quibmnp
for report in 1 2; do
    wait_for "0 = Ende"
    type_domestic_two_day_page1
    type_text j
    type_one_expense
    type_text j
    wait_for "A u s w a h l"
done
type_text 2

# Report 1 gets the destination Kiel.
edit_first_of_3_may
[ "$(screen_cut 1 6 1)" = "1" ] || fail "report number 1 expected"
change_destination_and_save Kiel

# Report 2 (now first in the file) is deleted.
find_3_may 2
[ "$(screen_cut 11 15 7)" = "Hamburg" ] || fail "report 2 not first after the edit"
type_text j
wait_for "Abrechnung wirklich löschen?"
type_text j
# The menu is drawn again once the annual file has been rewritten (its title stays
# on the screen all the time).
wait_for "0 = Zur Auswahl"
sed 's/^Hamburg /Kiel    /' "$GOLDEN_DIR/domestic_two_day_trip.96" > "$WORK/expected.96"
cmp -s "$WORK/quib.96" "$WORK/expected.96" || fail "the annual file does not hold exactly the changed report"
grep -q "Hamburg" "$WORK/quib.sav" || fail "quib.sav does not hold the file before the deletion"

type_text 0
wait_for "A u s w a h l"
leave_from_menu
pass
