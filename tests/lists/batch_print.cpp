// Items 4 and 5 of quibdrp: every report of the year or month printed in file order,
// as the single reprint prints it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/validate.h"
#include "lists/reprint.h"
#include "tests/lists/quibdrp_fixture.h"
#include "tests/support/pdftext.h"

using namespace quibdrp_fixture;

namespace {

const std::vector<Trip> trips = {
    {.departure = "02.05.", .destination = "Hannover"},
    {.departure = "15.03.", .name = "Max Muster", .destination = "Bremen"},
    {.departure = "09.05.", .destination = "Kiel"},
    {.departure = "20.05.", .destination = "Husum"},
};

// The destinations in the printout, in the order printed.
std::string printedDestinations(const std::string& printout) {
    std::string found;
    std::vector<std::pair<std::size_t, std::string>> places;
    for (const Trip& trip : trips)
        for (std::size_t at = printout.find(trip.destination); at != std::string::npos;
             at = printout.find(trip.destination, at + 1))
            places.emplace_back(at, std::string(trip.destination));
    std::sort(places.begin(), places.end());
    for (const auto& [at, name] : places) found += name + " ";
    return found;
}

headless::Result printBatch(const headless::Options& options, int choice, const char* month,
                            int travellerFilter = 0) {
    return runAfterStartup(options, [&] {
        quibdrp.menuChoice = choice;
        quibdrp.perTravellerFilter = travellerFilter;
        std::snprintf(listSelection.year, 5, "1996");
        std::snprintf(listSelection.month, 3, "%s", month);
        std::snprintf(listSelection.travellerName, 31, "%-30s", "Erika Muster");
        std::snprintf(listSelection.department, 31, "%-30s", "Vertrieb");
        setReportYear("1996");
        openAnnualFileForReading();
        printAllReports();
    });
}

TEST(BatchPrint, EveryReportOfTheSelection) {
    const struct {
        int choice;
        const char* month;
        int travellerFilter;
        const char* expected;
    } cases[] = {
        {4, "", 0, "Hannover Bremen Kiel Husum "},
        {5, "05", 0, "Hannover Kiel Husum "},
        {5, "04", 0, ""},
        {4, "", 1, "Hannover Kiel Husum "},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir);
        dir.write("quib.96", annualFile(trips));
        printBatch(optionsFor(dir), c.choice, c.month, c.travellerFilter);
        EXPECT_EQ(printedDestinations(dir.read("lpt1.prn")), c.expected) << c.choice << c.month;
    }
}

// The printer is not ready before the third report: Esc leaves two printed.
TEST(BatchPrint, EscBeforeTheThirdReportLeavesTwo) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.96", annualFile(trips));
    auto options = optionsFor(dir, "{Snap}{Esc}");
    options.printerStatusesFirst = {0x90, 0x90, 0x08};
    const auto result = printBatch(options, 4, "");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 3, 7, 51), "Drucker bereit machen, Taste drücken, ESC bricht ab");
    EXPECT_EQ(printedDestinations(dir.read("lpt1.prn")), "Hannover Bremen ");
}

// Routed to a PDF folder, the run is one file with a page for each report, named
// and titled by its year.
TEST(BatchPrint, OneRunIsOnePdfFile) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.96", annualFile(trips));
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    printBatch(optionsFor(dir), 4, "");
    const auto facts = testing_support::pdfFacts(dir.file("1996-05-03_10-15-30_Abrechnungen_1996.pdf"));
    EXPECT_EQ(facts.pages, 4);
    EXPECT_EQ(facts.title, "Abrechnungen 1996");
    EXPECT_FALSE(dir.exists("lpt1.prn"));
}

}  // namespace
