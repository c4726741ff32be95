#!/usr/bin/env bash
# A trip of today's rules as a new user takes it with quib.reg "EUR": Paris from 2 to
# 4 March 2026, two nights, one breakfast, typed in the real quibmnp with the
# delivered tables, printed at once and exported. What a payroll office pays: per
# diem 39 + (58 - 11.60) + 39 = 124.40 EUR, nights 2 x 159 = 318.00 EUR, no VAT.
source "$(dirname "$0")/lib.sh" "$1"

printf 'EUR\r\n' > "$WORK/quib.reg"
set_setting 13 1                             # "Sofortiger Einzeldruck"

start_program quibmnp
wait_for "0 = Ende"
type_text 1
wait_for "Reiseanlaß:"
keys Enter                                   # number as proposed
type_text "Messe"; keys Enter
type_text "Paris"; keys Enter
keys Enter Enter Enter Enter                 # no km
type_text "paris"; keys Enter
wait_for "Paris:"
[ "$(screen_cut 21 12 10)" = " 58.00 EUR" ] || fail "24-hour amount of Paris"
[ "$(screen_cut 22 12 10)" = " 39.00 EUR" ] || fail "partial-day amount of Paris"
type_text "2026"; keys Enter
type_text "2.3"; keys Enter
type_text "7"; keys Enter
keys Enter                                   # no further country
type_text "4.3"; keys Enter
type_text "19"; keys Enter
type_text "j"; keys Enter                    # overnight flat amount
type_text "1"; keys Enter                    # one breakfast
keys Enter                                   # no main meal
wait_for "Eingaben richtig? (j/n/s)"
[ "$(screen_cut 19 25 10)" = "brutto EUR" ] || fail "currency of the summary"
[ "$(screen_cut 20 28 7)" = " 124.40" ] || fail "per diem"
[ "$(screen_cut 20 64 7)" = "   0.00" ] || fail "VAT of the per diem"
[ "$(screen_cut 21 28 7)" = " 318.00" ] || fail "overnight flat amount"
type_text j
wait_for "Weitere Ausgaben"
[ "$(screen_cut 1 34 10)" = "brutto EUR" ] || fail "currency of page 2"
keys Enter                                   # no further expense
wait_for "Gesamtsumme:"
[ "$(screen_cut 22 34 8)" = "  442.40" ] || fail "grand total"
[ "$(screen_cut 22 59 8)" = "    0.00" ] || fail "VAT of the grand total"
type_text j
wait_for "A u s w a h l"
leave_from_menu

head -c 10 "$WORK/quib.26" | grep -q $'^2026^EUR\r$' || fail "the record does not carry its currency"
printout=$(iconv -f CP437 -t UTF-8 "$WORK/lpt1.prn" | tr -d '\r')
grep -q '^ *Tagegeld  *124.40 EUR   124.40 EUR     0.00 EUR$' <<< "$printout" || fail "per diem printed"
grep -q '^ *Übernachtungspauschale  *318.00 EUR   318.00 EUR     0.00 EUR$' <<< "$printout" || fail "nights printed"
grep -q '^ *Gesamtsumme  *442.40 EUR   442.40 EUR     0.00 EUR$' <<< "$printout" || fail "total printed"
grep -q '^ *0.00%:     442.40 EUR   442.40 EUR$' <<< "$printout" || fail "split by VAT rate printed"

(cd "$WORK" && ./quibexport 2026 > reisen.csv) || fail "quibexport ended with $?"
row=$(sed -n 2p "$WORK/reisen.csv" | tr -d '\r')
[ "$row" = "1;;;2026-03-02;07:00;2026-03-04;19:00;Paris;Messe;Paris;3;124,40;318,00;0;0,00;0,00;442,40;0,00;442,40;EUR" ] \
    || fail "report row: $row"
pass
