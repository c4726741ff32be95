// The printer stream and the primitives every printout is built from: left margin,
// line ends (CR LF), blanks, separator lines, form feed, control sequences from the
// settings, and the German letters in either character set.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "printing/printjobs.h"

using platform::PrintJob;

// A job of the kind and title (code page 437): the kind is the word a PDF file of
// the printout is named by ("Abrechnung", "Abrechnungen", "Jahresliste",
// "Monatsliste", "Erläuterungen", spelt there in ASCII letters); author and file
// name details to add.
inline PrintJob printJob(std::string_view kind, std::string_view title = {}) {
    PrintJob job;
    job.kind = kind;
    job.title = title;
    return job;
}

// Opens the printout on the port of settings.printerPort ("LPT1" to "LPT3"), routed
// as quib.prt says (by default the device, or appended to the spool file, in text
// mode); false when it cannot be opened (the printout must then not be attempted).
// The job (its creator is filled in here) names a PDF file or a queue's job and
// describes the PDF.
bool openPrinter(const PrintJob& job);
// Ends the printout; false when some of it could not be written (the critical-error
// handler has then been called by the stream). A printout that became a PDF file
// in a folder names the file in a message for a few seconds.
bool closePrinter();
// A job of several printouts (all reports of a year or month): opens the printer
// once; the printouts inside it open and close nothing but write into this job, so
// that it becomes one PDF file or one queue job. False when it cannot be opened.
bool beginPrintJob(const PrintJob& job);
// Ends the job; false when some of it could not be written.
bool endPrintJob();
// The words with the blanks at their ends taken off, joined by one blank, empty ones
// left out: the title of a printout from its parts ("Abrechnung", "12", "Köln", "1996").
std::string joinWords(std::initializer_list<std::string_view> words);
// True when the port of the settings is routed to a PDF folder or a print queue,
// where the printout is drawn on pages: no printer there is set by hand.
bool printerRendersPages();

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
