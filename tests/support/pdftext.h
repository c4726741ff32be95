// Reading back a PDF printout with poppler's tools: its pages and their size
// (pdfinfo), the text of each page at the printout's pitch (pdftotext), a picture of
// a page (pdftoppm); and the text a printer stream puts on paper, to compare with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The lines of text of one page with ink on them, blanks at their ends removed.
using PageLines = std::vector<std::string>;

struct PdfFacts {
    int pages = 0;
    std::string pageSize;  // as pdfinfo says it, e.g. "595.276 x 841.89 pts (A4)"
    std::string title, author, creator;  // UTF-8, "" when the document has none
};
PdfFacts pdfFacts(const std::string& path);

// A word on a page as pdftotext finds it, with its box in points.
struct PdfWord {
    std::string text;  // UTF-8
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
struct PdfWordPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
// Every page's words with their boxes (pdftotext -bbox).
std::vector<PdfWordPage> pdfWords(const std::string& path);

// The text of every page (UTF-8), each character at its column: pitch is the
// distance of two characters in points; the page margin is taken off.
std::vector<PageLines> pdfPages(const std::string& path, double pitch);

// What the printer stream puts on paper (CP437 bytes, CR LF, form feeds), in UTF-8:
// one entry a page (a form feed turns it), the control sequences left out, the 7-bit
// letters as umlauts when sevenBit is set.
std::vector<PageLines> printedPages(std::string_view stream,
                                    const std::vector<std::string>& controlSequences,
                                    bool sevenBit = false);

// Draws the first page as a PNG picture at path (without ".png"), for looking at.
void keepFirstPagePicture(const std::string& pdfPath, const std::string& picturePath);

// The pitch of normal and condensed print in the PDF printouts, in points.
double normalPrintPitch();
double condensedPrintPitch();

}  // namespace testing_support
