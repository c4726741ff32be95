// The abort dialog "Programm wirklich abbrechen? (j/n/v)", the temporary exit to
// the command interpreter that its "v" opens, and the Esc that offers the dialog.
#include "ui/abort.h"

#include "console/console.h"
#include "console/cp437.h"
#include "console/system.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

int abortDialog() {
    saveArea(0, 0, 80, 25, 2);
    drawNotice({.row = 10, .column = 10, .width = 39, .colour = colours.message, .tone = shortErrorTone},
               {{11, 12, "Programm wirklich abbrechen? (j/n/v)"_cp}, {12, 14, "v = nur vorübergehend verlassen"_cp}});
    int choice;
    do choice = askYesNo(11, 44, {.thirdLetter = 'v'});
    while (choice == answer::escape);
    if (choice == answer::yes) {
        putBackIfEditing();
        return 1;
    }
    if (choice == answer::third) dosShell();
    restoreArea(2);
    return 0;
}

void offerAbort() {
    if (abortDialog() == 1) showAborted();
}

namespace {

void runInterpreter() {
    platform::presentScreen();  // the header line stays above the interpreter's output
    platform::suspendConsole();
    if (platform::runCommandShell() != 0) {
        platform::writeStandardOutput(std::string("Nicht genügend Speicher oder anderer Fehler!\n"_cp));
        platform::writeStandardOutput(std::string("Taste drücken\n"_cp));
        platform::waitRawKey();
    }
    platform::resumeConsole();
}

}  // namespace

void dosShell() {
    showNotice({.row = 7, .column = 5, .width = 59, .colour = colours.message},
               {{8, 7, "Vorübergehend zu DOS, Rückkehr mit \"exit\", Taste drücken"_cp}});
    if (keyState.lastKey != key::escape) {
        setBorderColour(0);
        clearScreen(7);
        putText(0, 0, " Zurück zu Reiseabrechnung            mit \"exit\" "_cp, colours.input);
        putText(0, 33, versionLabel, colours.input);
        setCursorForm(CursorForm::normal);
        setCursor(1, 0);
        runInterpreter();
        setCursorForm(CursorForm::hidden);
        setBorderColour(colours.border);
    }
    restoreArea(2);
}
