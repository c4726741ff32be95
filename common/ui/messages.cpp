// The message box of the input checks, the fatal file dialog, the end screen, the
// notice after an aborted action and the printer-ready test.
#include "ui/messages.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/system.h"
#include "core/chaining.h"
#include "core/datafiles.h"
#include "core/settings.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

constexpr std::string_view handoverFileName = "quib.ueb";

// Until the colour set is loaded every role is 0, black on black. The fatal file
// dialog of a missing quib.cfg, quib.knd or quib.frb and the end screen after it
// come that early, so they fall back on black on light grey to stay readable.
std::uint8_t readable(std::uint8_t attribute) { return attribute != 0 ? attribute : 0x70; }

// A lock that another program holds for a moment (a save, a short rewrite) is
// waited for without a word; after that the message shows, and between the tries
// for the lock the clock runs and Esc is looked for.
constexpr int quietWaitMs = 250;
constexpr int lockAttemptMs = 100;

}  // namespace

void drawMessageBox(std::string_view text, std::string_view detail, MessagePlace place,
                    std::optional<Tone> tone) {
    const int lines = detail.empty() ? 1 : 2;
    const int row = place == MessagePlace::top ? 2 : 22 - lines;
    // The box stands at column 5; a text too long for that moves left so that the
    // box's right edge stays on the screen.
    const int width = int(std::max(text.size(), detail.size())) + 3;
    const int column = std::min(5, platform::screenColumns - 1 - width);
    const Notice box = {.row = row, .column = column, .width = width, .colour = colours.message,
                        .saveBuffer = 1, .tone = tone};
    if (detail.empty()) drawNotice(box, {{row + 1, column + 2, text}});
    else drawNotice(box, {{row + 1, column + 2, text}, {row + 2, column + 2, detail}});
    messageState.messageShown = 1;
}

void showMessage(std::string_view text, MessagePlace place) {
    drawMessageBox(text, {}, place, shortErrorTone);
}

void showBriefly(std::string_view text, std::string_view detail, MessagePlace place, std::uint32_t milliseconds) {
    // A message still shown would lose the screen under it to this box.
    clearMessage();
    drawMessageBox(text, detail, place, std::nullopt);
    // The delay reads no key, so the screen is sent before it.
    platform::presentScreen();
    delayMs(milliseconds);
    clearMessage();
}

void showMessageUntilKey(std::string_view text, MessagePlace place) {
    showMessage(text, place);
    getKey();
    clearMessage();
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
    const Notice box = {.row = 10, .column = 10, .width = 44, .colour = readable(colours.message),
                        .tone = shortErrorTone};
    // Data can only be lost while an annual file is open, or when the report handed
    // over for a change, out of its annual file meanwhile, cannot be read; otherwise
    // nothing was changed yet, and the dialog does not frighten with it.
    if (annualFileOpen() || fileName == handoverFileName)
        showNotice(box, {{11, 12, "Datei          kann nicht geöffnet werden"_cp},
                         {11, 18, fileName},
                         {12, 12, "Programm wird abgebrochen! Möglicherweise"_cp},
                         {13, 12, "Datenverlust in der Jahresdatei!"_cp},
                         {14, 12, "Eine Taste drücken"_cp}});
    else
        showNotice(box, {{11, 12, "Datei          kann nicht geöffnet werden"_cp},
                         {11, 18, fileName},
                         {12, 12, "Programm wird abgebrochen!"_cp},
                         {13, 12, "Eine Taste drücken"_cp}});
    endProgram(exitAborted);
}

void outsideDataDirectoryDialog() {
    // The end of a long path tells most: it is shown cut at its start.
    constexpr std::size_t room = 59;
    std::string directory = platform::currentDirectoryText();
    if (directory.size() > room) directory = "..." + directory.substr(directory.size() - (room - 3));
    showNotice({.row = 9, .column = 8, .width = 62, .colour = readable(colours.message), .tone = shortErrorTone},
               {{10, 10, "Datei quib.cfg fehlt im Verzeichnis"},
                {11, 10, directory},
                {12, 10, "Bitte das Programm im Datenverzeichnis starten, in dem"},
                {13, 10, "quib.cfg und die übrigen Dateien quib.* stehen."_cp},
                {14, 10, "Programm wird abgebrochen. Eine Taste drücken"_cp}});
    endProgram(exitAborted);
}

void showAborted() {
    showNotice({.row = 7, .column = 23, .width = 23, .colour = colours.message},
               {{8, 25, "Programm abgebrochen"_cp},
                {9, 25, "Keine Aktion erfolgt"_cp},
                {10, 26, "Eine Taste drücken"_cp}});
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

bool waitForOtherProgram(LockAttempt attempt) {
    if (attempt(quietWaitMs)) return true;
    // A message of the screen before gives way: the box of this one takes its place.
    clearMessage();
    showMessage("Jahresdatei wird an anderem Platz bearbeitet, bitte warten, ESC bricht ab", MessagePlace::top);
    bool taken = false;
    while (!(taken = attempt(lockAttemptMs)) && takeTypedKey(colours.box) != key::escape) {
    }
    clearMessage();
    return taken;
}

void showRefusal(std::string_view text, std::string_view consequence) {
    const std::string_view key = "Taste drücken"_cp;
    const std::string detail = consequence.empty() ? std::string(key) : std::string(consequence) + ", " + std::string(key);
    clearMessage();
    drawMessageBox(text, detail, MessagePlace::bottom, shortErrorTone);
    getKey();
    clearMessage();
}

void resetMessageState() { messageState = {}; }
