// The printer stream drawn as a PDF document: what a parallel printer of old would
// have put on paper, on A4 pages in a monospaced font found with fontconfig.
//
// The renderer takes the very bytes the programs send to a printer (code page 437,
// CR LF, form feeds, the control sequences of the settings) in pieces of any size.
// A form feed, or a full page of 66 lines, turns the page. The settings' highlighting
// sequences switch bold print on and off, their condensed sequences a narrower pitch
// that lets the 126-column lists and their margin fit the page width; a page with a
// line too wide for normal print is printed condensed as a whole, sequences or not,
// so that every page fits A4. Other control bytes are not printed. Only the page
// being printed is kept in memory: every finished page goes into the file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The control sequences (as the bytes sent) and the character set of the printout.
struct PrintRendering {
    std::string boldOn, boldOff, condensedOn, condensedOff;
    bool sevenBitLetters = false;  // { | } [ \ ] ~ stand for ä ö ü Ä Ö Ü ß
};

// What the document says of itself (UTF-8): title, author and the program that
// made it; an empty text is left out.
struct PdfInfo {
    std::string title, author, creator;
};

struct PdfDocument;

// Where the finished parts of the file go: returns false when they could not be
// taken (the document then reports a failure at its end).
using PdfOutput = bool (*)(void* target, const unsigned char* data, unsigned int length);

// Starts a PDF document written to output; nullptr when no monospaced font with the
// box-drawing characters is installed.
PdfDocument* startPdf(PdfOutput output, void* target, const PrintRendering& rendering,
                      const PdfInfo& info = {});
// Prints the bytes onto the document.
void printOnPdf(PdfDocument& document, std::string_view bytes);
// Ends the last page and completes the file. False when the document could not be
// written completely. The document is gone afterwards.
bool finishPdf(PdfDocument* document);

// Page geometry, in points (1/72 inch).
inline constexpr double pdfPageWidth = 595.276;   // A4
inline constexpr double pdfPageHeight = 841.890;
inline constexpr int pdfLinesPerPage = 66;        // the 11-inch form at 6 lines an inch

}  // namespace platform
