// The message box of the input checks, the fatal file dialog, the end screen, the
// notice after an aborted action and the printer-ready test.
#include "ui/messages.h"

#include <algorithm>
#include <string>

#include "console/cp437.h"
#include "console/system.h"
#include "core/chaining.h"
#include "core/settings.h"
#include "printouts/printroutes.h"
#include "ui/screen.h"

MessageState messageState;

namespace {

// Until the colour set is loaded every role is 0, black on black. The fatal file
// dialog of a missing quib.cfg, quib.knd or quib.frb and the end screen after it
// come that early, so they fall back on black on light grey to stay readable.
std::uint8_t readable(std::uint8_t attribute) { return attribute != 0 ? attribute : 0x70; }

}  // namespace

void showMessage(std::string_view text, MessagePlace place, std::string_view secondLine) {
    const int row = place == MessagePlace::top ? 2 : 21;
    const std::size_t width = std::max(text.size(), secondLine.size());
    drawBox(row, 5, int(width) + 3, secondLine.empty() ? 3 : 4, 1, colours.message);
    putText(row + 1, 7, text, colours.message);
    if (!secondLine.empty()) putText(row + 2, 7, secondLine, colours.message);
    messageState.messageShown = 1;
    errorSignal(shortErrorTone);
}

void clearMessage() {
    if (messageState.messageShown != 1) return;
    restoreArea(1);
    messageState.messageShown = 0;
}

void drawEndScreen(int exitCode) {
    setBorderColour(0);
    clearScreen(7);
    const std::uint8_t bar = readable(colours.input);
    paintAttribute(1, 0, 39, bar);
    putText(1, 4, "Ende Reiseabrechnung"_cp, bar);
    putText(1, 31, versionLabel, bar);
    if (exitCode != 0) putText(2, 0, " Programmabbruch: Ergebnis undefiniert "_cp, bar);
    setCursorForm(CursorForm::normal);
}

void endProgram(int exitCode) {
    drawEndScreen(exitCode);
    platform::exitProcess(exitCode);
}

void fatalFileDialog(std::string_view fileName) {
    errorSignal(shortErrorTone);
    const std::uint8_t colour = readable(colours.message);
    drawBox(10, 10, 44, 6, 0, colour);
    putText(11, 12, "Datei          kann nicht geöffnet werden"_cp, colour);
    putText(11, 18, fileName, colour);
    putText(12, 12, "Programm wird abgebrochen! Möglicherweise"_cp, colour);
    putText(13, 12, "Datenverlust in der Jahresdatei!"_cp, colour);
    putText(14, 12, "Eine Taste drücken"_cp, colour);
    getKey();
    endProgram(exitAborted);
}

void showAborted() {
    drawBox(7, 23, 23, 5, 0, colours.message);
    putText(8, 25, "Programm abgebrochen"_cp, colours.message);
    putText(9, 25, "Keine Aktion erfolgt"_cp, colours.message);
    putText(10, 26, "Eine Taste drücken"_cp, colours.message);
    getKey();
    // Whatever led here, a report handed over for editing goes back into its file.
    putBackIfEditing();
    switch (runningProgram.kind) {
    case ProgramKind::quibmnp: startProgram("quibmnp", nullptr); break;
    case ProgramKind::quibdrp: startProgram("quibmnp", "2"); break;
    case ProgramKind::quibdip: startProgram("quibmnp", runningProgram.argument); break;
    }
    // Not even the main menu could be started: nothing is left to go back to.
    endProgram(exitAborted);
}

int waitPrinterReady() {
    loadPrinterRoutes();
    for (;;) {
        const int port = settings.printerPort[3] - '1';
        // A port name other than LPT1 to LPT3 names no printer: it is never ready.
        const bool ioError = port < 0 || port > 2 || (platform::printerStatus(port) & 8) != 0;
        if (!ioError) return 0;
        // A PDF or queue route that lacks its printing library says which.
        const std::string problem = port < 0 || port > 2 ? std::string() : platform::printerProblem(port);
        showMessage("Drucker bereit machen, Taste drücken, ESC bricht ab"_cp, MessagePlace::top, problem);
        getKey();
        clearMessage();
        if (keyState.lastKey == key::escape) return 1;
    }
}

void resetMessageState() { messageState = {}; }
