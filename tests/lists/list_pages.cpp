// Page changes of a printed list: 45 report lines under the title of page 1, then
// 53 on every page, and the totals on a page of their own when the last page is
// nearly full; Esc at the warning without printer codes prints nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/system.h"
#include "tests/lists/lists_fixture.h"

using namespace lists_fixture;

namespace {

// Reports numbered 1 to count, all on 02.05.
std::vector<Listed> numberedReports(int count) {
    static std::vector<std::string> numbers;
    numbers.clear();
    for (int i = 1; i <= count; ++i) numbers.push_back(std::to_string(i));
    std::vector<Listed> reports;
    for (const std::string& number : numbers)
        reports.push_back({.date = "02.05.", .destination = "Hannover", .gross = 10.0, .number = number});
    return reports;
}

std::string printedYearList(int reports) {
    ScratchDir dir;
    listSettings();
    settings.reportNumbers = settings.printerCodesOn = 1;
    writeAnnualFile(dir, numberedReports(reports));
    selectFor(6);
    runWork(dir, "", [] { printList(ListKind::year); });
    return dir.read("lpt1.prn");
}

// The report numbers of the list lines on each page (split at the form feeds).
std::vector<std::vector<int>> numbersByPage(const std::string& printout) {
    std::vector<std::vector<int>> pages(1);
    std::size_t start = 0;
    while (start < printout.size()) {
        std::size_t end = printout.find_first_of("\n\f", start);
        if (end == std::string::npos) end = printout.size();
        const std::string line = printout.substr(start, end - start);
        if (line.size() > 12 && line.compare(6, 6, "02.05.") == 0) pages.back().push_back(std::stoi(line.substr(0, 4)));
        if (end < printout.size() && printout[end] == '\f') pages.emplace_back();
        start = end + 1;
    }
    return pages;
}

TEST(ListPages, FortyFiveLinesOnTheFirstPageThenFiftyThree) {
    const std::string printout = printedYearList(100);
    testing_support::expectGolden("lists/year_pages.prn", printout);
    const auto pages = numbersByPage(printout);
    ASSERT_EQ(pages.size(), 4u);  // the last form feed ends the list
    EXPECT_EQ(pages[0].size(), 45u);
    EXPECT_EQ(pages[0].back(), 45);
    EXPECT_EQ(pages[1].size(), 53u);
    EXPECT_EQ(pages[1].front(), 46);
    EXPECT_EQ(pages[2], (std::vector<int>{99, 100}));
    EXPECT_NE(printout.find("Seite 2    Jahres-Reiseabrechnung 1996"), std::string::npos);
    EXPECT_NE(printout.find("Seite 3    Jahres-Reiseabrechnung 1996"), std::string::npos);
}

// 41 lines leave the counter at 49: the totals go to the next sheet.
TEST(ListPages, TotalsAfterLine48StartANewSheet) {
    const std::string full = printedYearList(41);
    const std::string room = printedYearList(40);
    const auto totalsPage = [](const std::string& printout) {
        const auto pages = numbersByPage(printout.substr(0, printout.find("Jahressumme")));
        return pages.size() - 1;
    };
    EXPECT_EQ(totalsPage(full), 1u);
    EXPECT_EQ(totalsPage(room), 0u);
}

TEST(ListPages, EscAtTheWarningWithoutPrinterCodesPrintsNothing) {
    ScratchDir dir;
    listSettings();
    writeAnnualFile(dir, numberedReports(2));
    selectFor(6);
    const auto result = runWork(dir, "{Snap}{Esc}", [] {
        printList(ListKind::year);
        platform::writeStandardOutput(openFiles.slot[0] == nullptr ? "closed" : "open");
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 6, 5, 49),
              "Automatische Druckereinstellung nicht eingestellt");
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 9, 5, 49),
              "Zur Fortsetzung eine Taste drücken  ESC bricht ab");
    EXPECT_EQ(dir.read("lpt1.prn"), "");
    EXPECT_EQ(testing_support::said(result), (std::vector<std::string>{"closed"}));
}

}  // namespace
