// The names of the PDF files in a folder: found again by the date and time of the
// printing, the kind and, for one report, its year, number and destination, in
// plain ASCII letters that every file system and command line takes as they are.
#pragma once

#include <string>
#include <string_view>

#include "printing/printjobs.h"

namespace platform {

// A text of code page 437 as a word of a file name: umlauts and other accented
// letters written out in ASCII ("ä" as "ae", "é" as "e"), letters and digits kept,
// every run of other characters (blanks, punctuation, "/" included) one "-", none at
// either end; at most maxLength characters.
std::string plainFileWord(std::string_view text, std::size_t maxLength);

// The name the printout gets in a PDF folder, before a number that keeps it apart
// from an earlier one of the same second:
// "2026-12-24_15-30-12_Abrechnung_1996_12_Koeln".
std::string pdfFileStem(const PrintJob& job);

}  // namespace platform
