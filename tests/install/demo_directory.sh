#!/bin/sh
# The demo directory of "make run" is set up by the delivered installer. A second
# set-up keeps the settings, the address header and the accounts of the booking
# batch saved there (also those an interrupted set-up left in .kept), replaces the
# other delivered files and leaves the annual files alone.
#
#   sh demo_directory.sh PACKAGE-DIRECTORY install-demo.sh
set -u
package=$1
setup=$2
work=$(mktemp -d /tmp/quibdemo-XXXXXX)
trap 'rm -rf "$work"' EXIT
demo=$work/demo
fail() { echo "FAILED: $*" >&2; exit 1; }
expect_text() { [ "$(cat "$demo/$1")" = "$2" ] || fail "$1 holds \"$(cat "$demo/$1")\", not \"$2\""; }
expect_delivered() { cmp -s "$package/$1" "$demo/$1" || fail "$1 is not the delivered one"; }

sh "$setup" "$package" "$demo" || fail "the first set-up failed"
expect_delivered quib.cfg
expect_delivered quib.knd
expect_delivered quib.ktn
expect_delivered quib.lnd
[ ! -e "$package/quibamnp" ] || cmp -s "$package/quibamnp" "$demo/quibmnp" || fail "quibmnp not installed"

printf 'settings of the user' > "$demo/quib.cfg"
printf 'header of the user' > "$demo/quib.knd"
printf 'accounts of the user' > "$demo/quib.ktn"
printf 'reports of 1996' > "$demo/quib.96"
printf 'an old country table' > "$demo/quib.lnd"
sh "$setup" "$package" "$demo" || fail "the second set-up failed"
expect_text quib.cfg 'settings of the user'
expect_text quib.knd 'header of the user'
expect_text quib.ktn 'accounts of the user'
expect_text quib.96 'reports of 1996'
expect_delivered quib.lnd
[ ! -e "$demo/.kept" ] || fail ".kept was left behind"

mkdir "$demo/.kept"
mv "$demo/quib.cfg" "$demo/.kept/quib.cfg"
cp "$package/quib.cfg" "$demo/quib.cfg"
sh "$setup" "$package" "$demo" || fail "the set-up after an interrupted one failed"
expect_text quib.cfg 'settings of the user'
expect_text quib.knd 'header of the user'
echo "demo directory passed"
