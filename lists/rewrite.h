// The rewrite of an annual file: the new file is built as quib.tmp and takes the
// place of the old one in one step; the old one stays as quib.sav.
#pragma once

// Writes the annual file of the selected year anew without the record at the
// position (counted from 1), then replaceAnnualFile.
void removeRecordAt(int position);
// Makes the completed quib.tmp the annual file of the selected year and keeps the
// previous one as quib.sav. At no moment is the annual file missing or half.
void replaceAnnualFile();
