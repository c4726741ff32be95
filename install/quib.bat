#!/bin/sh
# Installs the package that lies beside this file into the directory given as the
# argument: the processor probe tells which build of the programs fits this
# machine, and the installer copies that build and the data files.
#
#   sh quib.bat TARGET-DIRECTORY
#
# The exit code is the installer's (not 0 when the target directory is missing).
target=${1-}
case $target in
    "" | /*) ;;
    *) target=$PWD/$target ;;
esac
cd "$(dirname "$0")" || exit 1
./prozess
build=$?
# The installer splits its command line at blanks, commas and semicolons; the
# quotation marks keep a directory name with such characters whole.
exec ./quibinst "$build" "\"$target\""
