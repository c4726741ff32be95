// The system's ways of telling the user something and of ending: the one-line
// message box, the fatal file dialog, the end screen, the Ctrl+C, termination and
// critical-error handlers, the notice after an aborted action, and the
// printer-ready test. The abort dialog is in common/abort.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/exitcodes.h"

struct MessageState {
    std::int16_t messageShown = 0;       // 1 while a showMessage box is on the screen
    std::int16_t forbiddenBoxShown = 0;  // 1 while inputField's refusal box is shown
    // quibmnp only: not 0 while a report handed over by quibdrp is edited; the
    // unchanged report is then put back into the annual file on every abort.
    std::int16_t editModeIndicator = 0;
};
extern MessageState messageState;


// Where the one-line message box stands: at row 2 or at row 21.
enum class MessagePlace { top, bottom };
// A second line, when given, stands under the first in the same box.
void showMessage(std::string_view text, MessagePlace place, std::string_view secondLine = {});
void clearMessage();

// The end screen, then the program exit with the code.
[[noreturn]] void endProgram(int exitCode);
// The end screen of endProgram without exiting.
void drawEndScreen(int exitCode);

// "Datei quib.xyz kann nicht geöffnet werden ...", a key, exit code 3.
[[noreturn]] void fatalFileDialog(std::string_view fileName);

// "Programm abgebrochen" notice, then back to quibmnp's main menu.
[[noreturn]] void showAborted();

// 0 when the printer is ready, 1 when the user gave up with Esc.
int waitPrinterReady();

// Ctrl+C / Ctrl+Break, SIGHUP / SIGTERM and critical device errors.
[[noreturn]] void breakHandler();
[[noreturn]] void terminationHandler();
[[noreturn]] void criticalErrorHandler();

// Puts the report handed over in quib.ueb back into its annual file when the
// edit-mode indicator is set (the abort and break paths call it).
void putBackIfEditing();

void resetMessageState();
