#!/usr/bin/env bash
# A trip from Inland to Belgien (from the next day on) with an expense paid in
# Belgian francs: Tab sets the exchange rate, the amount is converted into DM, and
# the totals add per diem and overnight allowance of both countries.
source "$(dirname "$0")/lib.sh" "$1"

start_program quibmnp
wait_for "0 = Ende"
type_text 1
wait_for "Reiseanlaß:"
keys Enter
type_text "Verhandlung"; keys Enter
type_text "Brüssel"; keys Enter
keys Enter Enter Enter Enter                 # no km
type_text "Inland"; keys Enter
wait_for "Tagegeld:"
type_text "1996"; keys Enter
type_text "3.5"; keys Enter
type_text "8"; keys Enter
type_text "bel"; keys Enter                  # first new country
wait_for "Belgien:"
type_text "4.5"; keys Enter
keys Enter                                   # no third country
type_text "5.5"; keys Enter
type_text "18"; keys Enter
type_text "j"; keys Enter                    # overnight allowance
keys Enter Enter Enter Enter                 # no meals in either country
wait_for "Eingaben richtig? (j/n/s)"
# Inland: 46 for 16 hours; Belgien: one full day and 18 hours, 2 x 74.
# Nights: one at 39 (15 % VAT) and one at 110.
[ "$(screen_cut 20 28 7)" = " 194.00" ] || fail "per diem of both countries"
[ "$(screen_cut 20 64 7)" = "   6.00" ] || fail "per diem VAT"
[ "$(screen_cut 21 28 7)" = " 149.00" ] || fail "overnight allowance of both countries"
type_text j
wait_for "Weitere Ausgaben"
type_text "Taxi"; keys Enter
wait_for "Zur Eingabe Umrechnungskurs mit TAB"
keys Tab
type_text "0,05"; keys Enter
wait_for "Umrechnungskurs Fremdwährung in DM:"
type_text "600"; keys Enter
wait_until "600 at 0.05 is not 30.00 DM" field_is 2 34 5 "30.00"
keys Enter                                   # VAT rate 0
keys Enter                                   # end of the list
wait_for "Gesamtsumme:"
[ "$(screen_cut 22 34 8)" = "  373.00" ] || fail "grand total"
type_text j
wait_for "A u s w a h l"
sed -n 7p "$WORK/quib.96" | grep -q '^Belgien^ 74.00^110.00^  0.00' || fail "second country not stored"
sed -n 12p "$WORK/quib.96" | grep -q '^Taxi  *^30^0' || fail "converted expense not stored"
leave_from_menu
pass
