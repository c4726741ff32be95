// What happens on Ctrl+C / Ctrl+Break, on a closed terminal or SIGTERM, and on a
// critical device error: each ends the program with exit code 3, and a report
// handed over for editing is put back into its annual file first.
#include "ui/messages.h"

#include "console/cp437.h"
#include "console/system.h"
#include "core/report.h"
#include "core/sharing.h"
#include "ui/notice.h"
#include "ui/screen.h"

void putBackIfEditing() {
    if (messageState.editModeIndicator == 0) return;
    // Cleared first: a second abort while this runs (or after it) must not append
    // the report a second time.
    messageState.editModeIndicator = 0;
    // Given up while another program held the annual file: quib.ueb stays, and the
    // next start puts the report back.
    putHandoverBack(currentReport, PutBack::always);
    releaseHandover();
}

void breakHandler() {
    drawProgramFrame();
    setCursorForm(CursorForm::hidden);
    errorSignal(longErrorTone);
    putBackIfEditing();
    showNotice({.row = 10, .column = 10, .width = 39, .colour = colours.message},
               {{11, 12, "Mit CTRL+C / CTRL+BREAK abgebrochen!"_cp},
                {12, 12, "Ergebnis undefiniert! Möglicherweise"_cp},
                {13, 12, "Datenverlust in der Jahresdatei!"_cp},
                {14, 12, "Eine Taste drücken"_cp}});
    endProgram(exitAborted);
}

// The terminal may be gone: no dialog, only the put-back.
void terminationHandler() {
    putBackIfEditing();
    platform::exitProcess(exitAborted);
}

void criticalErrorHandler() {
    setCursorForm(CursorForm::hidden);
    showNotice({.row = 10, .column = 10, .width = 43, .colour = colours.message, .tone = longErrorTone},
               {{11, 12, "Kritischer Fehler! Ergebnis undefiniert!"_cp},
                {12, 12, "Programm wird abgebrochen, Taste drücken"_cp}});
    drawEndScreen(exitAborted);
    platform::exitProcess(exitAborted);
}
