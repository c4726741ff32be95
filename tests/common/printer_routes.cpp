// quib.prt routes the printouts of a port: into a PDF folder (one file a printout,
// named by date, time and kind; a batch is one file), into a spool file, or as of
// old; and the printer-ready test asks the route.
#include <gtest/gtest.h>

#include <filesystem>

#include "printouts/printroutes.h"
#include "console/system.h"
#include "printing/printjobs.h"
#include "tests/common/printout_fixture.h"
#include "tests/support/pdftext.h"

namespace {

using namespace printout_fixture;
using testing_support::ScratchDir;

// Throws when the folder is missing, which fails the calling test.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory is walked in no particular order, so only the sort lets a result be compared
    // with a fixed list. "Abrechnung.pdf" comes before "Abrechnung_2.pdf" because '.' sorts before
    // '_'.
    std::sort(names.begin(), names.end());
    return names;
}

// The headless clock stands at Friday 3 May 1996, 10:15:30.
constexpr const char* stamp = "1996-05-03_10-15-30_";

TEST(PrinterRoutes, EachPrintoutBecomesAPdfFileInTheFolder) {
    minimalReport();
    // The expected output is taken before this test's directory and its quib.prt exist.
    const std::string spooled = printedReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf ausdrucke\r\n");
    std::filesystem::create_directory(dir.file("ausdrucke"));
    const auto result = runPrintout(dir, [] {
        // Both reports are printed, in this order, even if the first fails. The clock stands
        // still, so both get the same stamp and the second name needs its "_2".
        const bool first = printReport(sample, figures), second = printReport(sample, figures);
        platform::exitProcess(first && second ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    const std::string folder = dir.file("ausdrucke");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{std::string(stamp) + "Abrechnung.pdf",
                                                         std::string(stamp) + "Abrechnung_2.pdf"}));
    EXPECT_FALSE(dir.exists("lpt1.prn"));
    const std::string pdf = folder + "/" + stamp + "Abrechnung.pdf";
    EXPECT_EQ(testing_support::pdfPages(pdf, testing_support::normalPrintPitch()),
              testing_support::printedPages(spooled, {}));
}

TEST(PrinterRoutes, ABatchOfReportsIsOnePdfFile) {
    minimalReport();
    ScratchDir dir;
    // The target "." is the scratch directory itself, so the PDF lies beside quib.prt and is
    // looked up by its full name, not by listing the folder.
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    runPrintout(dir, [] {
        beginPrintJob(PrintJobKind::reportBatch);
        printReport(sample, figures);
        printReport(sample, figures);
        platform::exitProcess(endPrintJob() ? 0 : 1);
    });
    const std::string pdf = dir.file(std::string(stamp) + "Abrechnungen.pdf");
    EXPECT_EQ(testing_support::pdfFacts(pdf).pages, 2);
}

TEST(PrinterRoutes, ASpoolFileGetsTheBytesOfThePrinter) {
    minimalReport();
    const std::string spooled = printedReport();
    ScratchDir dir;
    // The first line is no route and must not disturb the next one. The extra blanks around the
    // fields must not end up in the file name.
    dir.write("quib.prt", "Drucker fuer Listen:\r\nLPT1   datei   ausgabe.prn  \r\n");
    runPrintout(dir, [] { printReport(sample, figures); });
    EXPECT_EQ(dir.read("ausgabe.prn"), spooled);
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

TEST(PrinterRoutes, LinesOfAnotherFormKeepTheStandardRoute) {
    minimalReport();
    const std::string spooled = printedReport();
    // In turn: no target, an unknown kind, another port, a word too many, a port in small letters.
    // Each must leave LPT1 printing to lpt1.prn.
    for (const char* line : {"LPT1 pdf", "LPT1 fax nummer", "LPT4 pdf .", "LPT1 standard x", "lpt1 pdf ."}) {
        // A new directory for each line keeps the lpt1.prn of one round from satisfying the next.
        ScratchDir dir;
        dir.write("quib.prt", std::string(line) + "\r\n");
        runPrintout(dir, [] { printReport(sample, figures); });
        EXPECT_EQ(dir.read("lpt1.prn"), spooled) << line;
    }
}

// One route line and the answer expected for it; `what` names the case when it fails.
struct ReadyCase {
    const char* what;
    const char* route;
    bool ready;
};

TEST(PrinterRoutes, TheReadyTestAsksTheRoute) {
    const ReadyCase cases[] = {
        {"a PDF folder that exists", "LPT2 pdf ausdrucke", true},
        {"a PDF folder that is missing", "LPT2 pdf fehlt", false},
        {"a PDF folder under a file cannot be written", "LPT2 pdf datei/ausdrucke", false},
        {"a spool file that can be made", "LPT2 datei neu.prn", true},
        {"a spool file in a missing folder", "LPT2 datei fehlt/neu.prn", false},
        {"a print queue the service does not know", "LPT2 cups keine-solche-warteschlange", false},
    };
    for (const ReadyCase& c : cases) {
        ScratchDir dir;
        std::filesystem::create_directory(dir.file("ausdrucke"));
        // An ordinary file, so that "datei/ausdrucke" can never be a folder.
        dir.write("datei", "");
        dir.write("quib.prt", std::string(c.route) + "\r\n");
        const auto result = runPrintout(dir, [] {
            loadPrinterRoutes();
            // Ports count from 0 here, so 1 is the LPT2 of the cases. Exit code 0 means ready, 8
            // not ready.
            platform::exitProcess(platform::printerStatus(1) & 8);
        });
        EXPECT_EQ(result.exitCode == 0, c.ready) << c.what;
    }
}

TEST(PrinterRoutes, APrintoutThatCannotBeRenderedLeavesNoFile) {
    minimalReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf ausdrucke\r\n");
    std::filesystem::create_directory(dir.file("ausdrucke"));
    // The folder vanishes while the printout is written: the PDF cannot be named.
    const auto result = runPrintout(dir, [] {
        const bool opened = openPrinter(PrintJobKind::report);
        std::filesystem::remove_all("ausdrucke");
        printText("Zeile\n");
        // Exit code 0 needs an open that succeeds and a close that reports failure; if the open
        // fails, the close is not tried and the code is 1.
        platform::exitProcess(opened && !closePrinter() ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    // The failed close must not bring the removed folder back either.
    EXPECT_FALSE(dir.exists("ausdrucke"));
}

}  // namespace
