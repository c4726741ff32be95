// The settings editor ("V o r e i n s t e l l e n"): the sixteen settings of
// quib.cfg as a list, each changed with Enter, all written back with F4.
#pragma once

// Returns after F4 has saved the settings and the notice was confirmed; Esc and "j"
// in the abort dialog end the program without saving.
void editSettings();
