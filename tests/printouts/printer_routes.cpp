// quib.prt routes the printouts of a port: into a PDF folder (one file a printout,
// named by date, time and kind; a batch is one file), into a spool file, or as of
// old; and the printer-ready test asks the route.
#include <gtest/gtest.h>

#include <filesystem>

#include "printouts/printroutes.h"
#include "console/system.h"
#include "printing/printers.h"
#include "printing/printjobs.h"
#include "printouts/printerready.h"
#include "tests/printouts/printout_fixture.h"
#include "tests/support/pdftext.h"

namespace {

using namespace printout_fixture;
using testing_support::ScratchDir;

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The clock of the tests stands at Friday 3 May 1996, 10:15:30.
constexpr const char* stamp = "1996-05-03_10-15-30_";

TEST(PrinterRoutes, EachPrintoutBecomesAPdfFileInTheFolder) {
    minimalReport();
    const std::string spooled = printedReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf ausdrucke\r\n");
    std::filesystem::create_directory(dir.file("ausdrucke"));
    const auto result = runPrintout(dir, [] {
        const bool first = printReport(sample, figures), second = printReport(sample, figures);
        platform::exitProcess(first && second ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    const std::string folder = dir.file("ausdrucke");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{std::string(stamp) + "Abrechnung_1996_Hannover.pdf",
                                                         std::string(stamp) + "Abrechnung_1996_Hannover_2.pdf"}));
    EXPECT_FALSE(dir.exists("lpt1.prn"));
    const std::string pdf = folder + "/" + stamp + "Abrechnung_1996_Hannover.pdf";
    EXPECT_EQ(testing_support::pdfPages(pdf, testing_support::normalPrintPitch()),
              testing_support::printedPages(spooled, {}));
}

// The row of a screen text (25 rows of 80 characters, UTF-8).
std::string rowOf(const std::string& screen, int row) {
    std::size_t at = 0;
    for (int i = 0; i < row && at != std::string::npos; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
}

// The PDF of a report says what it holds, who travelled and what made it; the file
// is named by the report's year, number and destination, and that name stands in
// the message box for a while after the printout, with no key asked for.
TEST(PrinterRoutes, APdfSaysWhatItHoldsAndTheMessageNamesIt) {
    minimalReport();
    settings.reportNumbers = settings.multipleTravellers = 1;
    exact(sample.number, "12");
    typed(sample.travellerName, "Jörg Müller");
    typed(sample.destination, "Köln, Messe");
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    auto options = testing_support::optionsFor(dir);
    options.recordPresentedScreens = true;
    const auto result = platform::headless::run(options, [] { platform::exitProcess(printReport(sample, figures) ? 0 : 1); });
    EXPECT_EQ(result.exitCode, 0);
    const std::string name = std::string(stamp) + "Abrechnung_1996_12_Koeln-Messe.pdf";
    ASSERT_TRUE(dir.exists(name));
    const auto facts = testing_support::pdfFacts(dir.file(name));
    EXPECT_EQ(facts.title, "Abrechnung 12 Köln, Messe 1996");
    EXPECT_EQ(facts.author, "Jörg Müller");
    EXPECT_EQ(facts.creator, "Reiseabrechnung 6.18 (quibmnp)");
    const auto screens = testing_support::presentedScreens(result);
    ASSERT_FALSE(screens.empty());
    EXPECT_NE(rowOf(screens.back(), 21).find("║ PDF im Datenverzeichnis:"), std::string::npos);
    EXPECT_NE(rowOf(screens.back(), 22).find("║ " + name + " ║"), std::string::npos);
    EXPECT_EQ(rowOf(platform::headless::screenText(result.finalScreen.cells), 22).find(name), std::string::npos);
}

// A PDF in a folder of its own: the message names the folder over the file.
TEST(PrinterRoutes, TheMessageAfterAPdfNamesItsFolder) {
    minimalReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf Ausdrucke\r\n");
    std::filesystem::create_directory(dir.file("Ausdrucke"));
    auto options = testing_support::optionsFor(dir);
    options.recordPresentedScreens = true;
    const auto result = platform::headless::run(options, [] { platform::exitProcess(printReport(sample, figures) ? 0 : 1); });
    EXPECT_EQ(result.exitCode, 0);
    const auto screens = testing_support::presentedScreens(result);
    ASSERT_FALSE(screens.empty());
    EXPECT_NE(rowOf(screens.back(), 21).find("║ PDF im Ordner Ausdrucke:"), std::string::npos) << rowOf(screens.back(), 21);
    EXPECT_NE(rowOf(screens.back(), 22).find("║ " + std::string(stamp) + "Abrechnung_1996_Hannover.pdf"),
              std::string::npos);
}

TEST(PrinterRoutes, ABatchOfReportsIsOnePdfFile) {
    minimalReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    runPrintout(dir, [] {
        beginPrintJob(printJob("Abrechnungen"));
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
    dir.write("quib.prt", "Drucker fuer Listen:\r\nLPT1   datei   ausgabe.prn  \r\n");
    runPrintout(dir, [] { printReport(sample, figures); });
    EXPECT_EQ(dir.read("ausgabe.prn"), spooled);
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

TEST(PrinterRoutes, LinesOfAnotherFormKeepTheStandardRoute) {
    minimalReport();
    const std::string spooled = printedReport();
    for (const char* line : {"LPT1 pdf", "LPT1 fax nummer", "LPT4 pdf .", "LPT1 standard x", "lpt1 pdf ."}) {
        ScratchDir dir;
        dir.write("quib.prt", std::string(line) + "\r\n");
        runPrintout(dir, [] { printReport(sample, figures); });
        EXPECT_EQ(dir.read("lpt1.prn"), spooled) << line;
    }
}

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
        {"a character device", "LPT2 geraet /dev/null", true},
        {"a device that is missing", "LPT2 geraet lp0", false},
        {"a device in a missing folder", "LPT2 geraet fehlt/lp0", false},
        {"a regular file named as a device", "LPT2 geraet datei", false},
    };
    for (const ReadyCase& c : cases) {
        ScratchDir dir;
        std::filesystem::create_directory(dir.file("ausdrucke"));
        dir.write("datei", "");
        dir.write("quib.prt", std::string(c.route) + "\r\n");
        const auto result = runPrintout(dir, [] {
            loadPrinterRoutes();
            platform::exitProcess(platform::printerStatus(1) & 8);
        });
        EXPECT_EQ(result.exitCode == 0, c.ready) << c.what;
    }
}

// A spool file or PDF folder must lie in the data directory or a folder of it: an
// absolute path, a "..", a link on the way or in the file's place is not ready,
// the ready box says why, and nothing is written there.
TEST(PrinterRoutes, ARouteOutOfTheDataDirectoryIsNotReadyAndNamed) {
    ScratchDir outside;
    const std::string away = outside.file("ziel.prn");
    const struct {
        std::string route;
        std::string problem;  // empty: ready
    } cases[] = {
        {"LPT2 datei " + away, "Ausgabedatei nicht im Datenverzeichnis: " + away.substr(0, 32)},
        {"LPT2 datei ../ziel.prn", "Ausgabedatei nicht im Datenverzeichnis: ../ziel.prn"},
        {"LPT2 datei verweis/ziel.prn", "Ausgabedatei nicht im Datenverzeichnis: verweis/ziel.prn"},
        {"LPT2 datei dateiverweis.prn", "Ausgabedatei nicht im Datenverzeichnis: dateiverweis.prn"},
        {"LPT2 datei unter/ziel.prn", ""},
        {"LPT2 pdf " + outside.path, "PDF-Ordner nicht im Datenverzeichnis: " + outside.path.substr(0, 34)},
        {"LPT2 pdf unter/../..", "PDF-Ordner nicht im Datenverzeichnis: unter/../.."},
        {"LPT2 pdf verweis", "PDF-Ordner nicht im Datenverzeichnis: verweis"},
        {"LPT2 pdf ./unter", ""},
        // The file of a port without a route (the status of such a port is the
        // headless run's; the printout finds the link refused all the same).
        {"LPT2 standard", "Ausgabedatei nicht im Datenverzeichnis: lpt2.prn"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        std::filesystem::create_directory(dir.file("unter"));
        std::filesystem::create_symlink(outside.path, dir.file("verweis"));
        std::filesystem::create_symlink(away, dir.file("dateiverweis.prn"));
        std::filesystem::create_symlink(away, dir.file("lpt2.prn"));
        outside.write("ziel.prn", "fremd");
        dir.write("quib.prt", c.route + "\r\n");
        const auto result = runPrintout(dir, [] {
            loadPrinterRoutes();
            exact(settings.printerPort, "LPT2");
            const std::string problem = platform::printerProblem(1);
            const bool ready = (platform::printerStatus(1) & 8) == 0;
            platform::writeStandardOutput((ready ? "bereit|" : "nicht bereit|") + problem);
            printReport(sample, figures);
        });
        const std::vector<std::string> said = testing_support::said(result);
        ASSERT_EQ(said.size(), 1u) << c.route;
        const bool ready = c.problem.empty() || c.route == "LPT2 standard";
        EXPECT_EQ(said[0], (ready ? "bereit|" : "nicht bereit|") + c.problem) << c.route;
        EXPECT_EQ(outside.read("ziel.prn"), "fremd") << c.route;
    }
}

// The line under the ready message when a device route is not ready: the device's
// path and why.
TEST(PrinterRoutes, TheReadyMessageNamesTheDeviceAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"LPT1 geraet /dev/quib-kein-drucker", "Gerät /dev/quib-kein-drucker: nicht vorhanden"},
        {"LPT1 geraet fehlt/lp0", "Gerät fehlt/lp0: nicht vorhanden"},
        {"LPT1 geraet datei", "Gerät datei: kein zeichenorientiertes Gerät"},
    };
    for (const auto& [route, line] : cases) {
        ScratchDir dir;
        dir.write("datei", "");
        dir.write("quib.prt", std::string(route) + "\r\n");
        const auto result = testing_support::runIn(dir, "{Snap}{Esc}", [] {
            std::snprintf(settings.printerPort, sizeof settings.printerPort, "LPT1");
            platform::exitProcess(waitPrinterReady());
        });
        EXPECT_EQ(result.exitCode, 1) << route;
        ASSERT_EQ(result.snapshots.size(), 1u) << route;
        const auto& cells = result.snapshots[0].cells;
        EXPECT_EQ(testing_support::textAt(cells, 3, 7, 51), "Drucker bereit machen, Taste drücken, ESC bricht ab");
        std::string detail = testing_support::textAt(cells, 4, 7, 60);
        detail.erase(detail.find("║"));
        detail.erase(detail.find_last_not_of(' ') + 1);
        EXPECT_EQ(detail, line) << route;
        EXPECT_FALSE(dir.exists("fehlt")) << route;
    }
}

// A device route never makes a file: a printout to a device that is not there does
// not start, and nothing appears under its name.
TEST(PrinterRoutes, ADeviceThatIsMissingGetsNoFile) {
    minimalReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 geraet lp0\r\n");
    const auto result = runPrintout(dir, [] { platform::exitProcess(printReport(sample, figures) ? 1 : 0); });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(dir.exists("lp0"));
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

TEST(PrinterRoutes, APrintoutThatCannotBeRenderedLeavesNoFile) {
    minimalReport();
    ScratchDir dir;
    dir.write("quib.prt", "LPT1 pdf ausdrucke\r\n");
    std::filesystem::create_directory(dir.file("ausdrucke"));
    // The folder vanishes while the printout is written: the PDF cannot be named.
    const auto result = runPrintout(dir, [] {
        const bool opened = openPrinter(printJob("Abrechnung"));
        std::filesystem::remove_all("ausdrucke");
        printText("Zeile\n");
        platform::exitProcess(opened && !closePrinter() ? 0 : 1);
    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(dir.exists("ausdrucke"));
}

}  // namespace
