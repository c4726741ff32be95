// The address header entry ("A d r e ß ü b e r s c h r i f t   e i n g e b e n"):
// the two lines printed at the top of every report and list.
#pragma once

// Edits both lines; "j" to the question replaces quib.knd. Esc and "j" in the
// abort dialog end the program without saving.
void editHeaderLines();
