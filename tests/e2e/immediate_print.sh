#!/usr/bin/env bash
# "Sofortiger Einzeldruck" on: after saving, the report is printed to lpt1.prn (no
# parallel port here), byte for byte the signed form.
source "$(dirname "$0")/lib.sh" "$1"

save_domestic_trip_with_immediate_print
expect_file quib.96 domestic_two_day_trip.96
expect_file lpt1.prn domestic_two_day_trip.prn
leave_from_menu
pass
