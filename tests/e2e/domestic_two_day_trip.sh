#!/usr/bin/env bash
# A domestic trip over two days typed in the real quibmnp with the delivered data:
# the summary shows per diem, overnight allowance and km money, page 2 takes one
# expense, "j" saves the report, and the annual file holds it byte for byte, as
# quib.zwi the inputs for the next report.
source "$(dirname "$0")/lib.sh" "$1"

start_program quibmnp
wait_for "0 = Ende"
type_domestic_two_day_page1
# 46 + 46 - 6.90 breakfast; one night at 39; 500 km at 0.52, VAT 15 % in each.
[ "$(screen_cut 20 28 7)" = "  85.10" ] || fail "per diem gross"
[ "$(screen_cut 20 46 7)" = "  74.00" ] || fail "per diem net"
[ "$(screen_cut 20 64 7)" = "  11.10" ] || fail "per diem VAT"
[ "$(screen_cut 21 28 7)" = "  39.00" ] || fail "overnight allowance"
[ "$(screen_cut 22 28 7)" = " 260.00" ] || fail "km money"
type_text j
type_one_expense
[ "$(screen_cut 22 34 8)" = "  429.60" ] || fail "grand total"
[ "$(screen_cut 22 59 8)" = "   56.03" ] || fail "VAT of the grand total"
type_text j
wait_for "A u s w a h l"
expect_file quib.96 domestic_two_day_trip.96
expect_file quib.zwi domestic_two_day_trip.zwi
leave_from_menu
pass
