#!/usr/bin/env bash
# A new user's first printout: quib.prt routes LPT1 to the folder Ausdrucke (as
# `make run` sets it up), "Sofortiger Einzeldruck" is on; after saving, one PDF file
# of the signed form is there, named and titled by the report, A4, with the text of
# the printout.
source "$(dirname "$0")/lib.sh" "$1"

mkdir "$WORK/Ausdrucke"
printf 'LPT1 pdf Ausdrucke\r\n' > "$WORK/quib.prt"
save_domestic_trip_with_immediate_print
leave_from_menu

pdfs=("$WORK"/Ausdrucke/*_Abrechnung_1996_1_Hamburg.pdf)
[ ${#pdfs[@]} = 1 ] && [ -f "${pdfs[0]}" ] || fail "no single PDF of the report: $(ls -a "$WORK/Ausdrucke")"
[ "$(ls -A "$WORK/Ausdrucke" | wc -l)" = 1 ] || fail "more than the PDF in the folder"
[ ! -e "$WORK/lpt1.prn" ] || fail "the printout also went to lpt1.prn"
pdfinfo "${pdfs[0]}" | grep -q "A4" || fail "not an A4 document"
pdfinfo "${pdfs[0]}" | grep -q "^Title: *Abrechnung 1 Hamburg 1996$" || fail "not titled by the report"
golden=$(dirname "$0")/../golden/e2e/domestic_two_day_trip.prn
# The text of the PDF is the printout's, line for line (blank lines aside).
diff <(pdftotext -fixed 6.1202 "${pdfs[0]}" - | sed 's/^     //; s/ *$//; /^$/d; s/\f//') \
     <(iconv -f CP437 -t UTF-8 "$golden" | tr -d '\r\f' | sed 's/ *$//; /^$/d') ||
    fail "the PDF's text differs from the printout"
pass
