// A lock that another program holds: the wait with its message, Esc that gives up
// without a change (a save keeps the report on the screen to be saved again), a
// hand-over that a running edit holds, and the locks of programs killed with
// kill -9, which block nobody.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/sharing/sharing_fixture.h"

using namespace sharing_fixture;
using testing_support::program_files::cells;
using testing_support::program_files::row;
using testing_support::toCp437;

namespace {

const std::string waitingMessage = "Jahresdatei wird an anderem Platz bearbeitet, bitte warten, ESC bricht ab";
const std::string handoverRefused = "Eine andere Abrechnung wird gerade geändert, Taste drücken";

const Trip hannover{.departure = "02.05.", .destination = "Hannover"};
const Trip kiel{.departure = "09.05.", .destination = "Kiel", .number = "3"};

bool anyScreenShows(const headless::Result& result, const std::string& text) {
    for (const std::string& screen : testing_support::presentedScreens(result))
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

TEST(Waiting, ASaveGivenUpWithEscKeepsTheReportToBeSavedAgain) {
    ScratchDir dir;
    writeDataFiles(dir);
    testing_support::Background holder = holdLock(dir, HeldLock::annualFiles);
    const auto given = runChain(Program::quibmnp, optionsFor(dir, keys::saveNewReport("Neustadt") + "{Snap}{Esc}{Snap}"));
    ASSERT_EQ(given.snapshots.size(), 2u);
    EXPECT_EQ(cells(given.snapshots[0], 3, 5, int(waitingMessage.size())), waitingMessage);
    // Back at the totals of the report, with the question that saves it.
    EXPECT_EQ(cells(given.snapshots[1], 3, 5, int(waitingMessage.size())), std::string(waitingMessage.size(), ' '));
    EXPECT_NE(row(given.snapshots[1], 22).find("Gesamtsumme:"), std::string::npos);
    EXPECT_NE(row(given.snapshots[1], 22).find("267.10"), std::string::npos);
    EXPECT_EQ(cells(given.snapshots[1], 23, 2, 23), "Eingaben richtig? (j/n)");
    EXPECT_FALSE(dir.exists("quib.96"));
    EXPECT_FALSE(dir.exists("quib.zwi"));

    // Given up once, then "j" again: this time the other program lets go meanwhile.
    testing_support::Background saving = testing_support::startInBackground([&dir] {
        return runChain(Program::quibmnp, optionsFor(dir, keys::saveNewReport("Neustadt") + "{Esc}j")).crashed;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    testing_support::killBackground(holder);
    EXPECT_EQ(testing_support::waitForBackground(saving), 0);
    EXPECT_EQ(contentsOf(dir.read("quib.96")).destinations, (std::map<std::string, int>{{"Neustadt", 1}}));
}

TEST(Waiting, ADeleteGivenUpWithEscChangesNothing) {
    ScratchDir dir;
    writeDataFiles(dir);
    const std::string file = record(hannover) + record(kiel);
    dir.write("quib.96", file);
    testing_support::Background holder = holdLock(dir, HeldLock::annualFiles);
    const auto result = runChain(Program::quibdrp, optionsFor(dir, keys::actOnReportOf('2', "2 5") + "{Snap}{Esc}{Snap}"));
    testing_support::killBackground(holder);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 3, 5, int(waitingMessage.size())), waitingMessage);
    // Back in the menu with the bar on item 2.
    EXPECT_EQ(testing_support::program_files::colourCells(result.snapshots[1], 9, 16, 46), std::string(46, 'I'));
    EXPECT_EQ(dir.read("quib.96"), file);
    EXPECT_FALSE(dir.exists("quib.sav"));
    EXPECT_FALSE(dir.exists("quib.tmp"));
}

// A sort killed inside its rewrite held the exclusive lock; the kernel dropped it
// with the process, and the next save goes through without a wait.
TEST(Waiting, ALockOfAProgramKilledWithKill9BlocksNoOne) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.96", record(kiel) + record(hannover));
    headless::Options sorting = optionsFor(dir, keys::sort);
    sorting.stopAtFileChange = 1;
    EXPECT_TRUE(runChain(Program::quibdrp, sorting).crashed);
    headless::Options saving = optionsFor(dir, keys::saveNewReport("Neustadt"));
    saving.recordPresentedScreens = true;
    const auto saved = runChain(Program::quibmnp, saving);
    EXPECT_FALSE(anyScreenShows(saved, waitingMessage));
    EXPECT_EQ(contentsOf(dir.read("quib.96")).destinations,
              (std::map<std::string, int>{{"Kiel", 1}, {"Hannover", 1}, {"Neustadt", 1}}));
}

// The export waits too: it says so on standard error and goes on once the other
// program lets go.
TEST(Waiting, TheExportSaysThatItWaits) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.96", record(hannover));
    testing_support::Background holder = holdLock(dir, HeldLock::annualFiles);
    testing_support::Background exporting = testing_support::startInBackground([&dir] {
        const auto run = testing_support::runProgram(testing_support::packageDir() + "/quibexport", {"1996"}, dir.path);
        const bool told = run.errors == "quibexport: Jahresdatei wird an anderem Platz bearbeitet, bitte warten\n";
        return run.exitCode == 0 && told && run.output.find("Hannover") != std::string::npos ? 0 : 1;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    testing_support::killBackground(holder);
    EXPECT_EQ(testing_support::waitForBackground(exporting), 0);
}

// While an edit runs elsewhere its quib.ueb is that program's: no start puts it
// back, no second hand-over overwrites it, quibmnp started in edit mode by hand
// refuses. Once the editing program is killed, the next start puts it back.
TEST(Waiting, AHandOverHeldByARunningEditIsLeftToIt) {
    ScratchDir dir;
    writeDataFiles(dir);
    const std::string file = record(hannover);
    const std::string handedOver = record(kiel, true);
    dir.write("quib.96", file);
    dir.write("quib.ueb", handedOver);
    testing_support::Background editing = holdLock(dir, HeldLock::handover);

    const auto lists = runChain(Program::quibdrp, optionsFor(dir, "{Snap}" + keys::actOnReportOf('1', "2 5") + "{Snap}"));
    ASSERT_EQ(lists.snapshots.size(), 2u);
    EXPECT_EQ(row(lists.snapshots[0], 3), std::string(80, ' '));
    EXPECT_EQ(cells(lists.snapshots[1], 22, 7, int(toCp437(handoverRefused).size())), handoverRefused);
    const auto editMode = headless::run(optionsFor(dir, "{Snap}x{Snap}"), [] { runQuibmnp("1"); });
    ASSERT_EQ(editMode.snapshots.size(), 2u);
    EXPECT_EQ(cells(editMode.snapshots[0], 22, 7, int(toCp437(handoverRefused).size())), handoverRefused);
    EXPECT_EQ(row(editMode.snapshots[1], 1).substr(31, 13), "A u s w a h l");
    runChain(Program::quibmnp, optionsFor(dir, ""));
    EXPECT_EQ(dir.read("quib.96"), file);
    EXPECT_EQ(dir.read("quib.ueb"), handedOver);

    testing_support::killBackground(editing);
    const auto start = runChain(Program::quibmnp, optionsFor(dir, "{Snap}"));
    ASSERT_EQ(start.snapshots.size(), 1u);
    EXPECT_NE(row(start.snapshots[0], 3).find("Abrechnung wieder in Jahresdatei"), std::string::npos);
    EXPECT_EQ(dir.read("quib.96"), file + record(kiel));
    EXPECT_FALSE(dir.exists("quib.ueb"));
}

}  // namespace
