// The explanations of quib.erp ("E r l ä u t e r u n g e n"), printed on the
// printer or shown on the screen.
#pragma once

// Asks whether to print; "j" prints, "n" shows the text, Esc ends the job.
void showExplanations();
// Prints the file open in slot 0 (text mode) line by line and closes it: an empty
// line first, a page turned after every line that ends in a form feed.
void printExplanations();
