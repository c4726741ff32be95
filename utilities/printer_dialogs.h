// The two dialogs of the settings editor that follow switching a print setting on:
// the printer codes ("Druckereinstellung") and the left margin ("Linker Rand").
#pragma once

// Edits the four printer code texts until they are valid and confirmed.
void editPrinterCodes();
// Edits the margin (1 to 15) until it is valid and confirmed.
void editLeftMargin();
// 0 when the 40 characters are decimal numbers of at most three digits between
// blanks; 1 after the message.
int checkPrinterCodes(const char* text);
