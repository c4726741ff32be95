// Printouts routed to a queue of the system's printing service, against a real
// cupsd of the test's own (tests/support/print_service.sh).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "printouts/printer.h"
#include "console/headless.h"
#include "console/system.h"
#include "core/settings.h"
#include "printing/printers.h"
#include "printouts/printerready.h"
#include "printouts/printroutes.h"
#include "tests/support/headless_runs.h"
#include "tests/support/pdftext.h"
#include "tests/support/support.h"
#include "ui/messages.h"

namespace {

using testing_support::ScratchDir;

// Gives each test a print service of its own in a fresh directory, which goes away with the test.
// That is why a printout is always job 1 of its service and why a test may stop queues, or the
// service itself, without disturbing the next one.
class PrintQueue : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "the print service of the test runs as root";
        char name[] = "/tmp/quibcups-XXXXXX";  // short: the socket path has a limit
        ASSERT_NE(mkdtemp(name), nullptr);
        // Set before the service starts: TearDown also runs after a skip or a failure in SetUp,
        // and goes by this name to tell whether there is anything to stop and delete.
        serviceDir = name;
        const int started = service("start");
        // The script's exit code 77 means that cupsd is missing, which skips the test; any other
        // code but 0 fails it.
        if (started == 77) GTEST_SKIP() << "cupsd is not installed";
        ASSERT_EQ(started, 0) << "the print service of the test did not start";
        // The code under test runs in this process and finds the service through the environment,
        // so this must be set before the first route is used.
        setenv("CUPS_SERVER", (serviceDir + "/cups.sock").c_str(), 1);
    }
    void TearDown() override {
        if (serviceDir.empty()) return;
        service("stop");
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(serviceDir, ignored);
    }
    int service(const char* verb) const {
        const std::string command = "bash " QUIB_SUPPORT_DIR "/print_service.sh " + std::string(verb) +
                                    " " + serviceDir;
        return WEXITSTATUS(std::system(command.c_str()));
    }
    void lpCommand(const std::string& command) const {
        // Any exit code but 0 fails the test, but the assertion leaves only this function; the
        // calling test goes on.
        ASSERT_EQ(std::system(("CUPS_SERVER=" + serviceDir + "/cups.sock " + command).c_str()), 0);
    }
    // The document of the queue's first job once it has arrived, else "".
    std::string firstJobDocument() const {
        // CUPS names spooled documents by job and document number: this is document 1 of job 1.
        const std::string document = serviceDir + "/spool/d00001-001";
        // The job arrives some time after the printout is closed; 100 tries of 100 ms allow it
        // about ten seconds.
        for (int tries = 0; tries < 100 && !std::filesystem::exists(document); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return std::filesystem::exists(document) ? document : "";
    }
    std::string serviceDir;
};

// Loads the routes from quib.prt inside the run and hands bit 8 of the port's status out as the
// exit code: 0 is ready, 8 is not.
bool routeReady(const ScratchDir& dir) {
    const platform::headless::Options options = testing_support::optionsFor(dir);
    return platform::headless::run(options, [] {
               loadPrinterRoutes();
               platform::exitProcess(platform::printerStatus(0) & 8);
           }).exitCode == 0;
}

// The two lines of the ready message when the printer is not ready; the run gives up
// with Esc.
std::string readyMessageOf(const ScratchDir& dir) {
    // {Snap} keeps the screen with the message on it before {Esc} ends the waiting.
    const auto result = testing_support::runIn(dir, "{Snap}{Esc}", [] {
        resetSettingsState();
        std::snprintf(settings.printerPort, sizeof settings.printerPort, "LPT1");
        platform::exitProcess(waitPrinterReady());
    });
    if (result.exitCode == 0) return "ready";
    const auto& cells = result.snapshots[0].cells;
    std::string detail = testing_support::textAt(cells, 4, 7, 72);
    // The detail line is cut at the right border of the box and then loses its padding. The border
    // must be there: without it find returns npos and erase throws.
    detail.erase(detail.find("║"));
    while (!detail.empty() && detail.back() == ' ') detail.pop_back();
    return testing_support::textAt(cells, 3, 7, 51) + "|" + detail;
}

TEST_F(PrintQueue, TheReadyMessageNamesTheQueueAndItsState) {
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 cups quibtest\r\n");
    EXPECT_EQ(readyMessageOf(dir), "ready");
    lpCommand("cupsdisable quibtest");
    EXPECT_EQ(readyMessageOf(dir),
              "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange quibtest: angehalten");
    // The queue is enabled again before it rejects jobs, so that only one state at a time can be
    // the cause of the message.
    lpCommand("cupsenable quibtest");
    lpCommand("cupsreject quibtest");
    EXPECT_EQ(readyMessageOf(dir),
              "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange quibtest: nimmt keine Aufträge an");
    dir.write("quib.prt", "LPT1 cups fehlt\r\n");
    EXPECT_EQ(readyMessageOf(dir),
              "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange fehlt: nicht vorhanden");
    // Comes last because lpCommand needs a running service. The route goes back to the existing
    // queue, so the message can only be about the service.
    service("stop");
    dir.write("quib.prt", "LPT1 cups quibtest\r\n");
    EXPECT_EQ(readyMessageOf(dir),
              "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange quibtest: Druckdienst nicht erreichbar");
}

// The reason the print service gives for a stopped queue or one that takes no jobs
// follows the state; its own wording of the bare state does not.
TEST_F(PrintQueue, TheReadyMessageGivesTheServicesReason) {
    // Here -r hands over a reason, which must appear in brackets behind the state; the test above
    // covers the states without one.
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 cups quibtest\r\n");
    lpCommand("cupsdisable -r 'Toner leer' quibtest");
    EXPECT_EQ(readyMessageOf(dir),
              "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange quibtest: angehalten (Toner leer)");
    lpCommand("cupsenable quibtest");
    lpCommand("cupsreject -r 'Papierstau im Fach 2' quibtest");
    EXPECT_EQ(readyMessageOf(dir), "Drucker bereit machen, Taste drücken, ESC bricht ab|Warteschlange quibtest: "
                                   "nimmt keine Aufträge an (Papierstau im Fach 2)");
}

TEST_F(PrintQueue, APrintoutArrivesAsAPdfJob) {
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 cups quibtest\r\n");
    const platform::headless::Options options = testing_support::optionsFor(dir);
    const auto result = platform::headless::run(options, [] {
        resetSettingsState();
        std::snprintf(settings.printerPort, sizeof settings.printerPort, "LPT1");
        const bool opened = openPrinter(printJob("Jahresliste"));
        printTextLine("Jahres-Reiseabrechnung 1996");
        printFormFeed();
        // closePrinter is called only if opening succeeded, and both must succeed for exit code 0.
        platform::exitProcess(opened && closePrinter() ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    const std::string document = firstJobDocument();
    ASSERT_FALSE(document.empty());
    // One page with one line: the form feed at the end closes the page and adds no empty one.
    EXPECT_EQ(testing_support::pdfPages(document, testing_support::normalPrintPitch()),
              (std::vector<testing_support::PageLines>{{"Jahres-Reiseabrechnung 1996"}}));
}

// Checks through the port's status what the message tests check on the screen: the ready queue
// comes first, then stopped, rejecting and unknown ones, each of which must set the error bit.
TEST_F(PrintQueue, AStoppedQueueOrOneThatRejectsJobsIsNotReady) {
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 cups quibtest\r\n");
    EXPECT_TRUE(routeReady(dir));
    lpCommand("cupsdisable quibtest");
    EXPECT_FALSE(routeReady(dir));
    lpCommand("cupsenable quibtest");
    lpCommand("cupsreject quibtest");
    EXPECT_FALSE(routeReady(dir));
    dir.write("quib.prt", "LPT1 cups fehlt\r\n");
    EXPECT_FALSE(routeReady(dir));
}

}  // namespace
