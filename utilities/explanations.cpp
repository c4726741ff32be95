// The explanations job: the question, the printout with its "Bitte warten" window,
// or the text viewer over rows 3 to 21.
#include "utilities/explanations.h"

#include <cstdio>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "core/settings.h"
#include "printouts/printer.h"
#include "printouts/printerready.h"
#include "ui/help.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

constexpr char formFeed = '\f';
constexpr int viewerLines = 19, viewerFirstRow = 3;

// One line of quib.erp, as long as the viewer could show.
using ExplanationLine = char[128];

// The next line; false at the end of the file, and for a last line that has no
// line end (the field then ran into the end of the file).
bool readExplanationLine(ExplanationLine& line) {
    if (fieldFileAtEnd()) return false;
    line[0] = '\0';
    readField(line);
    return std::feof(openFiles.slot[0]) == 0;
}

void printExplanationLine(char* line) {
    printMargin();
    toPrinterCharset(line);
    if (settings.boxLinesOnPrint == 0) translateChars(line, "═─"_cp, "*-");
    std::string_view text = line;
    const bool turnsPage = !text.empty() && text.back() == formFeed;
    if (turnsPage) text.remove_suffix(1);
    printText(text);
    printText(turnsPage ? "\f" : "\n");
}

void printWithNotice() {
    if (waitPrinterReady() != 0) return;
    clearTitleBar();
    putText(1, 19, "E r l ä u t e r u n g e n   d r u c k e n"_cp, colours.title);
    drawNotice({.row = 15, .column = 23, .width = 32, .colour = colours.box},
               {{16, 25, "Erläuterungen werden gedruckt"_cp}, {17, 32, "Bitte warten"}});
    platform::presentScreen();
    openDataFile("erp", "r", OnFailure::reportIt, 0);
    printExplanations();
}

void viewExplanations() {
    // Binary mode: the viewer steps over the CR LF of each line itself.
    openDataFile("erp", "rb", OnFailure::reportIt, 0);
    clearTextArea();
    viewTextFile(viewerLines, viewerFirstRow);
}

}  // namespace

void showExplanations() {
    clearTitleBar();
    clearTextArea();
    putText(1, 24, "E r l ä u t e r u n g e n"_cp, colours.title);
    drawNotice({.row = 14, .column = 20, .width = 31, .colour = colours.box},
               {{15, 22, "Erläuterungen drucken? (j/n)"_cp}, {16, 23, "n = Anzeige Erläuterungen"_cp}});
    const int reply = askYesNo(15, 48);
    if (reply == answer::yes) printWithNotice();
    if (reply == answer::no) viewExplanations();
}

void printExplanations() {
    constexpr std::string_view what = "Erläuterungen"_cp;
    if (!openPrinter(printJob(what, what))) {
        closeDataFile(0);
        return;
    }
    printMargin();
    printText("\n");
    ExplanationLine line;
    for (;;) {
        showClock(colours.box);
        if (!readExplanationLine(line)) break;
        printExplanationLine(line);
    }
    closePrinter();
    closeDataFile(0);
}
