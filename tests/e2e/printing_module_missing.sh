#!/usr/bin/env bash
# A package without its PDF module, then with a PDF module that needs a library the
# machine lacks: the programs start as always; a printout on the PDF route finds the
# printer not ready, and the message names what is missing; a raw route prints.
source "$(dirname "$0")/lib.sh" "$1"

mkdir "$WORK/Ausdrucke"
route_to() { printf '%s\r\n' "$1" > "$WORK/quib.prt"; }
print_explanations() {
    wait_for "0 = Ende"
    type_text 5
    wait_for "Erläuterungen drucken? (j/n)"
    type_text j
}
refused_naming() {
    wait_for "Drucker bereit machen, Taste drücken, ESC bricht ab"
    wait_for "$1"
    keys Escape
    wait_gone "Drucker bereit machen"
    [ -z "$(ls -A "$WORK/Ausdrucke")" ] || fail "something landed in the PDF folder"
}

rm "$WORK/libquibpdf.so"
route_to "LPT1 pdf Ausdrucke"
start_program quibmnp
print_explanations
refused_naming "Druckmodul libquibpdf.so fehlt"

route_to "LPT1 datei ausgabe.prn"
print_explanations
wait_until "the explanations were not printed on the raw route" grep -aq "Tagegeld" "$WORK/ausgabe.prn"

# The stand-in module names a library that is gone once the module is built.
stub=$(mktemp -d /tmp/quibstub-XXXXXX)
echo 'int quibAbsent;' | "${CXX:-c++}" -shared -fPIC -x c++ - -o "$stub/libquibabsent.so" &&
    echo '' | "${CXX:-c++}" -shared -fPIC -x c++ - -o "$WORK/libquibpdf.so" -L"$stub" -Wl,--no-as-needed -lquibabsent ||
    fail "the stand-in module could not be built"
rm -r "$stub"
route_to "LPT1 pdf Ausdrucke"
print_explanations
refused_naming "Druckbibliothek libquibabsent.so fehlt"
leave_from_menu
pass
