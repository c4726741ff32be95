#!/usr/bin/env bash
# A trip of today as a new user takes it, without quib.reg: Paris from 4 to 6
# January 2027, two nights, a breakfast on the 5th, typed in the real quibmnp with
# the delivered tables up to that of 2026, which stands for 2027, as the rates line
# says (the tables of later years the package may deliver are taken out of the
# directory), printed at once and exported. What a payroll office pays: per diem
# 39 + (58 - 11.60) + 39 = 124.40 EUR, nights 2 x 159 = 318.00 EUR, no VAT.
source "$(dirname "$0")/lib.sh" "$1"

for table in "$WORK"/quib.a[0-9][0-9]; do
    [ "${table##*.a}" -le 26 ] || rm "$table"
done

[ ! -e "$WORK/quib.reg" ] || fail "the package delivers a quib.reg"
set_setting 13 1                             # "Sofortiger Einzeldruck"

start_program quibmnp
wait_for "0 = Ende"
type_text 1
wait_for "Reiseanlaß:"
[ "$(screen_cut 5 59 3)" = "EUR" ] || fail "the km rate is not in EUR from the first field"
keys Enter                                   # number as proposed
type_text "Messe"; keys Enter
type_text "Paris"; keys Enter
keys Enter Enter Enter Enter                 # no km
type_text "paris"; keys Enter
wait_for "Paris:"
type_text "2027"; keys Enter
wait_for "gilt fort"
[ "$(screen_cut 20 45 35)" = "Länderliste 2026 gilt fort für 2027" ] || fail "the table in force is not named"
[ "$(screen_cut 21 12 10)" = " 58.00 EUR" ] || fail "24-hour amount of Paris"
[ "$(screen_cut 22 12 10)" = " 39.00 EUR" ] || fail "partial-day amount of Paris"
type_text "4.1"; keys Enter
type_text "8"; keys Enter
keys Enter                                   # no further country
type_text "6.1"; keys Enter
type_text "18"; keys Enter
type_text "j"; keys Enter                    # overnight flat amount
wait_for "Vom Arbeitgeber gestellte Mahlzeiten"
[ "$(screen_cut 12 5 11)" = "Di 05.01.27" ] || fail "the second day of the meal window"
keys Enter Enter Enter                       # 4 January: none
type_text "j"; keys Enter; keys Enter Enter  # 5 January: breakfast
keys Enter Enter Enter                       # 6 January: none
wait_for "Eingaben richtig? (j/n/s)"
[ "$(screen_cut 19 25 10)" = "brutto EUR" ] || fail "currency of the summary"
[ "$(screen_cut 20 28 7)" = " 124.40" ] || fail "per diem"
[ "$(screen_cut 20 64 7)" = "   0.00" ] || fail "VAT of the per diem"
[ "$(screen_cut 21 28 7)" = " 318.00" ] || fail "overnight flat amount"
type_text j
wait_for "Weitere Ausgaben"
[ "$(screen_cut 1 33 10)" = "brutto EUR" ] || fail "currency of page 2"
keys Enter                                   # no further expense
wait_for "Gesamtsumme:"
[ "$(screen_cut 22 34 8)" = "  442.40" ] || fail "grand total"
[ "$(screen_cut 22 59 8)" = "    0.00" ] || fail "VAT of the grand total"
type_text j
wait_for "A u s w a h l"
leave_from_menu

head -c 19 "$WORK/quib.27" | grep -q $'^2027^EUR^2026^010\r$' || fail "the record does not keep its table and meals"
printout=$(iconv -f CP437 -t UTF-8 "$WORK/lpt1.prn" | tr -d '\r' | sed 's/\x1b.//g')
grep -q '^ *Brutto EUR    Netto EUR    MwSt. EUR$' <<< "$printout" || fail "heading of the amounts printed"
grep -q '^ *Tagegeld  *124.40       124.40         0.00$' <<< "$printout" || fail "per diem printed"
grep -q '^ *Übernachtungspauschale  *318.00       318.00         0.00$' <<< "$printout" || fail "nights printed"
grep -q '^ *Gesamtsumme  *442.40       442.40         0.00$' <<< "$printout" || fail "total printed"
grep -q '^ *05.01.27  Frühstück  *Paris$' <<< "$printout" || fail "breakfast of the 5th printed"
grep -q '^ *0.00%:     442.40 EUR   442.40 EUR$' <<< "$printout" || fail "split by VAT rate printed"
# No line is wider than the rules of the form (one byte a character in code page 437).
widths=$(tr -d '\r' < "$WORK/lpt1.prn" | sed 's/\x1b.//g' |
         LC_ALL=C awk '/^ *\xc4+$/ { rule = length($0) } { if (length($0) > widest) widest = length($0) }
                       END { print widest, rule }')
[ "${widths% *}" = "${widths#* }" ] || fail "the printout runs past its rules (widest line, rule: $widths)"

(cd "$WORK" && ./quibexport 2027 > reisen.csv) || fail "quibexport ended with $?"
row=$(sed -n 2p "$WORK/reisen.csv" | tr -d '\r')
[ "$row" = "1;;;2027-01-04;08:00;2027-01-06;18:00;Paris;Messe;Paris;3;124,40;318,00;0;0,00;0,00;442,40;0,00;442,40;EUR" ] \
    || fail "report row: $row"
pass
