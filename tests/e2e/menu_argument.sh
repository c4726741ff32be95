#!/usr/bin/env bash
# Started with "5" (as quibdip does when it returns), the menu highlights item 5:
# its row carries other attributes than the row of item 1; after cursor down the
# bar has left it.
source "$(dirname "$0")/lib.sh" "$1"

# Row $1 now looks like item 1 looked, row $2 like item 5 did.
bar_moved() { [ "$(row_styles "$1")" = "$item1" ] && [ "$(row_styles "$2")" = "$item5" ]; }

start_program quibmnp 5
wait_for "0 = Ende"
wait_until "item 5 is not highlighted" rows_styled_apart 8 12
item1=$(row_styles 8)
item5=$(row_styles 12)
keys Down
wait_until "the bar did not move from item 5 to item 6" bar_moved 12 13
keys Escape
wait_for "Programm wirklich abbrechen?"
type_text j
expect_exit 0
pass
