// Message boxes, the fatal file dialog, the end screen, the abort dialog with the
// temporary exit, the break, termination and critical-error handlers, the notice
// after an abort and the printer-ready test.
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/abort.h"
#include "core/chaining.h"
#include "core/datafiles.h"
#include "core/settings.h"
#include "printouts/printerready.h"
#include "startup/startup.h"
#include "tests/support/screen_fixture.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

// A screen with something on it that a dialog must give back unchanged.
void drawBackground() {
    loadStartup();
    putText(1, 31, "A u s w a h l"_cp, titleAttr);
    drawBox(7, 22, 32, 10, 0, menuAttr);
    putText(8, 24, "1 = Reiseabrechnung eingeben"_cp, menuAttr);
    paintAttribute(8, 23, 31, inputAttr);
}

// The abort dialog over the background: a first key (after a {Snap} of the screen
// before), then the dialog, whose result the run says, then a last key wait.
headless::Result abortDialogRun(const std::string& keys, int shellResult = 0) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir, keys);
    options.shellResult = shellResult;
    return headless::run(options, [] {
        drawBackground();
        getKey();
        say(std::to_string(abortDialog()));
        getKey();
    });
}

}  // namespace

TEST(ShowMessage, SecondMessageSavesTheFirstBoxAndTheInputRemovesOnlyTheSecond) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{Snap}{Enter}", [] {
        drawBackground();
        showMessage("Erste Meldung"_cp, MessagePlace::bottom);
        showMessage("Zweite Meldung, länger"_cp, MessagePlace::bottom);
        inputField(5, 10, 8);
        say(std::to_string(messageState.messageShown));
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_two_boxes", result.snapshots[0].cells);
    expectScreen("messages_first_box_left", result.finalScreen.cells);
    EXPECT_EQ(said(result), std::vector<std::string>{"0"});
}

TEST(FatalFileDialog, NamesTheMissingHeaderFileAndEndsWithCode3) {
    ScratchDir dir;
    writeStartupFiles(dir);
    std::remove(dir.file("quib.knd").c_str());
    const auto result = runIn(dir, "{Snap}{Enter}", [] { loadStartup(); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_fatal_file", result.snapshots[0].cells);
    EXPECT_EQ(textAt(result.snapshots[0].cells, 11, 18, 8), "quib.knd");
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
    expectScreen("messages_end_aborted", result.finalScreen.cells);
}

// The start in an empty directory: quib.cfg is missing there, so the program was
// not started in a data directory. The golden screen shows the end of a long path
// (cut at its start), the same on every machine.
TEST(OutsideDataDirectory, TheStartInAnEmptyDirectoryNamesItAndSaysWhereToStart) {
    ScratchDir dir;
    const std::string tail = "/reisen/ein/recht/langer/weg/zu/einem/ganz/leeren/verzeichnis";
    std::filesystem::create_directories(dir.path + tail);
    auto options = optionsFor(dir, "{Snap}{Enter}");
    options.directory = dir.path + tail;
    const auto result = headless::run(options, [] { loadStartup(); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_outside_data_directory", result.snapshots[0].cells);
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
    expectScreen("messages_end_aborted", result.finalScreen.cells);
}

// A short path stands whole; a file there that cannot be read is no missing file.
TEST(OutsideDataDirectory, AShortPathStandsWholeAndAnUnreadableFileIsOnlyNamed) {
    ScratchDir dir;
    const auto outside = runIn(dir, "{Snap}{Enter}", [] { loadStartup(); });
    ASSERT_EQ(outside.snapshots.size(), 1u);
    EXPECT_EQ(textAt(outside.snapshots[0].cells, 11, 10, int(dir.path.size()) + 1), dir.path + " ");
    std::filesystem::create_directory(dir.file("quib.cfg"));
    const auto unreadable = runIn(dir, "{Snap}{Enter}", [] { loadStartup(); });
    ASSERT_EQ(unreadable.snapshots.size(), 1u);
    EXPECT_EQ(textAt(unreadable.snapshots[0].cells, 11, 12, 41), "Datei quib.cfg kann nicht geöffnet werden");
    EXPECT_EQ(unreadable.exitCode, 3);
}

// With an annual file open a report may be lost: then, and only then, the dialog
// says so.
TEST(FatalFileDialog, SpeaksOfDataLossWhileAnAnnualFileIsOpen) {
    ScratchDir dir;
    writeStartupFiles(dir);
    dir.write("quib.96", "");
    const auto result = runIn(dir, "{Snap}{Enter}", [] {
        loadStartup();
        openDataFile("96", "a", OnFailure::reportIt, 1);
        openDataFile("lnd", "r", OnFailure::reportIt, 0);
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    const auto& cells = result.snapshots[0].cells;
    EXPECT_EQ(textAt(cells, 11, 12, 41), "Datei quib.lnd kann nicht geöffnet werden");
    EXPECT_EQ(textAt(cells, 12, 12, 41), "Programm wird abgebrochen! Möglicherweise");
    EXPECT_EQ(textAt(cells, 13, 12, 32), "Datenverlust in der Jahresdatei!");
    EXPECT_EQ(result.exitCode, 3);
}

TEST(EndProgram, EndScreenWithoutAndWithTheAbortLine) {
    for (int code : {0, 3}) {
        ScratchDir dir;
        writeStartupFiles(dir);
        const auto result = runIn(dir, "", [code] {
            drawBackground();
            endProgram(code);
        });
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.exitCode, code);
        EXPECT_EQ(result.finalScreen.cursorShape, platform::CursorShape::normal);
        expectScreen(code == 0 ? "messages_end_normal" : "messages_end_code3", result.finalScreen.cells);
    }
}

TEST(AbortDialog, EscDoesNothingAndEnterMeansNo) {
    const auto result = abortDialogRun("{Snap}x{Esc}{Esc}{Snap}{Enter}");
    ASSERT_EQ(result.snapshots.size(), 2u);
    expectScreen("messages_abort_dialog", result.snapshots[1].cells);
    EXPECT_EQ(said(result), std::vector<std::string>{"0"});
    EXPECT_TRUE(result.finalScreen.cells == result.snapshots[0].cells);
}

TEST(AbortDialog, YesConfirmsAndLeavesTheDialogOnTheScreen) {
    for (const char* keys : {"j", "J", "{Left}{Enter}"}) {
        ScratchDir dir;
        writeStartupFiles(dir);
        const auto result = runIn(dir, keys, [] {
            drawBackground();
            say(std::to_string(abortDialog()));
            getKey();
        });
        EXPECT_EQ(said(result), std::vector<std::string>{"1"}) << keys;
        EXPECT_NE(headless::rowText(result.finalScreen.cells, 11).find("Programm wirklich abbrechen?"),
                  std::string::npos);
    }
}

TEST(AbortDialog, TemporaryExitRestoresTheScreenExactly) {
    const auto result = abortDialogRun("{Snap}xv{Snap}{Enter}");
    ASSERT_EQ(result.snapshots.size(), 2u);
    expectScreen("messages_shell_notice", result.snapshots[1].cells);
    EXPECT_TRUE(hasEvent(result, "shell"));
    EXPECT_EQ(said(result), std::vector<std::string>{"0"});
    EXPECT_TRUE(result.finalScreen.cells == result.snapshots[0].cells);
}

TEST(AbortDialog, EscAtTheShellNoticeSkipsTheInterpreter) {
    const auto result = abortDialogRun("{Snap}xv{Esc}");
    EXPECT_FALSE(hasEvent(result, "shell"));
    EXPECT_EQ(said(result), std::vector<std::string>{"0"});
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_TRUE(result.finalScreen.cells == result.snapshots[0].cells);
}

TEST(AbortDialog, InterpreterThatCannotRunIsReportedOnStandardOutput) {
    const auto result = abortDialogRun("xv{Enter}{Enter}", 1);
    const std::vector<std::string> expected = {"Nicht genügend Speicher oder anderer Fehler!\n", "Taste drücken\n", "0"};
    EXPECT_TRUE(hasEvent(result, "shell"));
    EXPECT_EQ(said(result), expected);
}

TEST(BreakHandler, CtrlCShowsTheDialogAndEndsWithCode3) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{CtrlC}{Snap}{Enter}", [] {
        drawBackground();
        getKey();
        say("returned");
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_break", result.snapshots[0].cells);
    EXPECT_TRUE(hasEvent(result, "tone 440 400"));
    EXPECT_TRUE(said(result).empty());
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
    expectScreen("messages_end_code3", result.finalScreen.cells);
}

TEST(TerminationHandler, ClosedTerminalEndsWithCode3WithoutDialog) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{Hup}", [] {
        drawBackground();
        getKey();
        say("returned");
    });
    EXPECT_TRUE(said(result).empty());
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
}

TEST(CriticalErrorHandler, DialogThenEndScreenAndCode3) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{Snap}{Enter}", [] {
        drawBackground();
        platform::reportCriticalError();
        say("returned");
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_critical", result.snapshots[0].cells);
    EXPECT_TRUE(said(result).empty());
    EXPECT_EQ(result.exitCode, 3);
    expectScreen("messages_end_code3", result.finalScreen.cells);
}

TEST(ShowAborted, NoticeThenBackToTheMainMenuOfQuibmnp) {
    struct Case {
        ProgramKind kind;
        const char* argument;
        const char* exec;
    };
    const Case cases[] = {{ProgramKind::quibmnp, "4", "exec quibmnp"},
                          {ProgramKind::quibdrp, nullptr, "exec quibmnp 2"},
                          {ProgramKind::quibdip, "5", "exec quibmnp 5"}};
    for (const Case& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir);
        const auto result = runIn(dir, "{Snap}{Enter}", [&c] {
            setRunningProgram(c.kind, c.argument);
            drawBackground();
            showAborted();
        });
        EXPECT_TRUE(result.execed) << c.exec;
        EXPECT_TRUE(hasEvent(result, c.exec)) << c.exec;
        ASSERT_EQ(result.snapshots.size(), 1u);
        if (c.kind == ProgramKind::quibmnp) expectScreen("messages_aborted", result.snapshots[0].cells);
    }
}

TEST(ShowAborted, FailedRestartEndsTheProgram) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir, "{Enter}");
    options.execSucceeds = false;
    const auto result = headless::run(options, [] {
        setRunningProgram(ProgramKind::quibmnp, nullptr);
        drawBackground();
        showAborted();
    });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 3);
}

TEST(WaitPrinterReady, OnlyTheIoErrorBitCounts) {
    struct Case {
        int status;
        const char* keys;
        const char* expected;
    };
    const Case cases[] = {
        {0x90, "", "0"},          // selected, not busy
        {0x10 | 0x20, "", "0"},   // paper out and selected, no I/O error
        {0x00, "", "0"},          // busy, switched off
        {0x08, "a{Esc}", "1"},    // I/O error until the user gives up
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir, "0 0 0 0 0 1 3 0 0 0 0 0 0 0 0 ^^^^^5^LPT1^15¡");
        auto options = optionsFor(dir, c.keys);
        options.printerStatus = c.status;
        const auto result = headless::run(options, [] {
            loadStartup();
            say(std::to_string(waitPrinterReady()));
        });
        EXPECT_EQ(said(result), std::vector<std::string>{c.expected}) << c.status;
    }
}

TEST(WaitPrinterReady, MessageAtTheTopWhileThePrinterIsNotReady) {
    ScratchDir dir;
    writeStartupFiles(dir);
    auto options = optionsFor(dir, "{Snap}{Esc}");
    options.printerStatus = 0x08;
    const auto result = headless::run(options, [] {
        drawBackground();
        say(std::to_string(waitPrinterReady()));
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("messages_printer_not_ready", result.snapshots[0].cells);
    EXPECT_EQ(said(result), std::vector<std::string>{"1"});
}
