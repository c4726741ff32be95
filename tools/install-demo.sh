#!/bin/sh
# Sets up the demo data directory with the delivered start procedure (quib.bat: the
# processor probe, then the installer), as a user installs the package.
#
#   sh tools/install-demo.sh PACKAGE-DIRECTORY DEMO-DIRECTORY
#
# An installation over an existing one replaces the settings (quib.cfg), the
# address header (quib.knd) and the accounts of the booking batch (quib.ktn) with
# the delivered ones. The demo directory is the user's own, so these files saved
# there are kept: a hard link in .kept holds each while the installer replaces the
# directory entry, and is moved back after it. A
# run that was interrupted leaves them in .kept, and the next run puts them back.
# Annual files and the other files the programs write are never touched by the
# installer. A demo directory without quib.prt gets one that makes every printout on
# LPT1 a PDF file in its folder Ausdrucke/.
set -u
package=$1
demo=$2
kept=$demo/.kept
users_files="quib.cfg quib.knd quib.ktn"
mkdir -p "$kept" || exit 1
for file in $users_files; do
    if [ ! -e "$kept/$file" ] && [ -f "$demo/$file" ]; then
        ln "$demo/$file" "$kept/$file" || exit 1
    fi
done
sh "$package/quib.bat" "$demo"
status=$?
for file in $users_files; do
    if [ -e "$kept/$file" ]; then
        mv -f "$kept/$file" "$demo/$file" || exit 1
    fi
done
rmdir "$kept"
if [ ! -e "$demo/quib.prt" ]; then
    mkdir -p "$demo/Ausdrucke" && printf 'LPT1 pdf Ausdrucke\r\n' > "$demo/quib.prt" || exit 1
fi
exit "$status"
