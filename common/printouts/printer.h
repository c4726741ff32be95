// The printer stream and the primitives every printout is built from: left margin,
// line ends (CR LF), blanks, separator lines, form feed, control sequences from the
// settings, and the German letters in either character set.
#pragma once

#include <string>
#include <string_view>

#include "printing/printjobs.h"

using platform::PrintJobKind;

// Opens the printout on the port of settings.printerPort ("LPT1" to "LPT3"), routed
// as quib.prt says (by default the device, or appended to the spool file, in text
// mode); false when it cannot be opened (the printout must then not be attempted).
// The kind names a PDF file or a queue's job.
bool openPrinter(PrintJobKind kind);
// Ends the printout; false when some of it could not be written (the critical-error
// handler has then been called by the stream).
bool closePrinter();
// A job of several printouts (all reports of a year or month): opens the printer
// once; the printouts inside it open and close nothing but write into this job, so
// that it becomes one PDF file or one queue job. False when it cannot be opened.
bool beginPrintJob(PrintJobKind kind);
// Ends the job; false when some of it could not be written.
bool endPrintJob();

void printMargin();
void printLine();
void printTextLine(std::string_view text);
void printText(std::string_view text);
void printBlanks(int count);
void printFormFeed();
void printSeparator();
void printWideSeparator();
void printWideDoubleLine();
// Sends the bytes of a text of decimal values ("27 15 ") when printer codes are on;
// a value above 255 as its low byte.
void printControlCodes(const char* sequence);
// The bytes printControlCodes sends for the text (none when printer codes are off).
std::string controlCodeBytes(const char* sequence);
void printSmallUUmlaut();
void printCapitalUUmlaut();
void printSharpS();
// printf-style output straight onto the printer stream.
[[gnu::format(printf, 1, 2)]] void printFormatted(const char* format, ...);
