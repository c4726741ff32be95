// The printed year and month lists, byte for byte against golden printouts (code
// page 437, CR LF), with every list setting off and on, and their page changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "console/system.h"
#include "printing/pdfrender.h"
#include "tests/lists/lists_fixture.h"
#include "tests/support/pdftext.h"

using namespace lists_fixture;

namespace {

const std::vector<Listed> threeReports = {
    {.date = "02.05.", .destination = "Hannover", .gross = 59.0, .number = "1", .name = "Jörg Müller",
     .department = "Außendienst", .kmAtDeparture = "12000", .kmAtReturn = "12350", .returnDate = "03.05."},
    {.date = "14.03.", .destination = "Köln, Messe", .gross = 128.4, .vat = 9.87, .number = "2",
     .name = "Anna Schmidt", .department = "Vertrieb Süd", .kmAtDeparture = "500", .kmAtReturn = "500"},
    {.date = "20.03.", .destination = "Zürich", .gross = 1234.56, .vat = 150.04, .number = "17",
     .name = "Jörg Müller", .department = "Außendienst", .kmAtDeparture = "12350", .kmAtReturn = "13001"},
};

// Reports whose totals follow from per diem and expenses at several rates.
const std::vector<Listed> computedReports = {
    {.date = "02.05.", .destination = "Hannover", .number = "1", .name = "Jörg Müller",
     .department = "Außendienst", .expenses = {{"Hotel", "120.00", "7"}, {"Bahn", "86.00", "16"}}},
    {.date = "14.03.", .destination = "Köln", .number = "2", .name = "Anna Schmidt", .department = "Vertrieb",
     .expenses = {{"Taxi", "23.40", "16"}, {"Porto", "3.00", "15"}}},
    {.date = "20.03.", .destination = "Bonn", .number = "3", .name = "Anna Schmidt", .department = "Vertrieb",
     .computed = true},
};

struct ListCase {
    const char* name;
    int choice;
    const char* month;
    const std::vector<Listed>* reports;
    void (*settings)();
    const char* keys;  // for the warning without printer codes
    const char* traveller = "";
    const char* department = "";
};

void noCodes() { listSettings(); }

void everythingOn() {
    listSettings();
    settings.reportNumbers = settings.routeAndMileage = settings.multipleTravellers = 1;
    settings.printerCodesOn = settings.leftMarginOn = settings.boxLinesOnPrint = 1;
    settings.vatSplit = settings.printReturnDate = 1;
    buildMarginText();
}

void isoSevenBit() {
    listSettings();
    settings.dottedDateFormat = 0;
    settings.sevenBitCharset = settings.printerCodesOn = settings.reportNumbers = 1;
    settings.multipleTravellers = 1;
    exact(dates.today, "96-05-10");
}

void sevenBitCodes() {
    listSettings();
    settings.sevenBitCharset = settings.printerCodesOn = settings.routeAndMileage = 1;
}

void travellerLists() {
    listSettings();
    settings.multipleTravellers = settings.printerCodesOn = settings.routeAndMileage = 1;
    settings.boxLinesOnPrint = 1;
}

// The same reports in the ISO date form.
const std::vector<Listed> isoReports = {
    {.date = "05-02", .destination = "Hannover", .gross = 59.0, .number = "1", .name = "Jörg Müller",
     .department = "Außendienst"},
    {.date = "03-14", .destination = "Köln, Messe", .gross = 128.4, .vat = 9.87, .number = "2",
     .name = "Anna Schmidt", .department = "Vertrieb Süd"},
};

const std::vector<Listed> noReports = {};

class PrintedList : public testing::TestWithParam<ListCase> {};

TEST_P(PrintedList, MatchesGolden) {
    const ListCase& c = GetParam();
    ScratchDir dir;
    c.settings();
    writeAnnualFile(dir, *c.reports);
    selectFor(c.choice, c.month, c.traveller, c.department);
    runWork(dir, c.keys, [&c] { printList(c.choice == 6 ? ListKind::year : ListKind::month); });
    testing_support::expectGolden(std::string("lists/") + c.name + ".prn", dir.read("lpt1.prn"));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PrintedList,
    testing::Values(ListCase{"year_all_off", 6, "", &threeReports, noCodes, "{Enter}"},
                    ListCase{"year_all_on", 6, "", &computedReports, everythingOn, ""},
                    ListCase{"year_iso_seven_bit", 6, "", &isoReports, isoSevenBit, ""},
                    ListCase{"month_march_seven_bit", 7, "03", &threeReports, sevenBitCodes, ""},
                    ListCase{"year_one_traveller", 6, "", &threeReports, travellerLists, "", "Jörg Müller",
                             "Außendienst"},
                    ListCase{"year_without_reports", 6, "", &noReports, everythingOn, ""}),
    [](const testing::TestParamInfo<ListCase>& test) { return std::string(test.param.name); });

// "Datum bei Druck": the return date of the last listed report; a list without
// reports has none and is dated today.
TEST(PrintedListDate, ReturnDateOfTheLastReportOrToday) {
    for (const auto& [reports, date] : {std::pair{&threeReports, "Datum: 20.03.96 "}, std::pair{&noReports, "Datum: 10.05.96 "}}) {
        ScratchDir dir;
        everythingOn();
        settings.vatSplit = 0;
        writeAnnualFile(dir, *reports);
        selectFor(6);
        runWork(dir, "", [] { printList(ListKind::year); });
        EXPECT_NE(dir.read("lpt1.prn").find(date), std::string::npos) << date;
    }
}

// The words of a printout's pages, in order (UTF-8).
std::vector<std::string> wordsOf(const std::vector<testing_support::PageLines>& pages) {
    std::vector<std::string> words;
    for (const auto& page : pages)
        for (const std::string& line : page) {
            std::istringstream in(line);
            for (std::string word; in >> word;) words.push_back(word);
        }
    return words;
}

// "Druckereinstellung" off and LPT1 routed to a PDF folder: no printer to set by hand
// (the run has no key for the box), and every word of the printout stands inside
// the A4 page (pdftotext orders the words by columns of its own: they are compared
// sorted).
TEST(PrintedListAsPdf, EveryWordOnTheA4PageWithoutTheHandSettingBox) {
    ScratchDir dir;
    noCodes();
    writeAnnualFile(dir, threeReports);
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    selectFor(6);
    const auto result = runWork(dir, "", [] { printList(ListKind::year); });
    EXPECT_FALSE(result.scriptExhausted);
    const std::string pdf = dir.file("1996-05-03_10-15-30_Jahresliste_1996.pdf");
    ASSERT_TRUE(dir.exists("1996-05-03_10-15-30_Jahresliste_1996.pdf"));
    const auto pages = testing_support::pdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width, platform::pdfPageWidth);
    std::vector<std::string> shown;
    for (const auto& word : pages[0].words) {
        shown.push_back(word.text);
        EXPECT_TRUE(word.xMin >= 0 && word.xMax <= pages[0].width && word.yMin >= 0 &&
                    word.yMax <= pages[0].height)
            << word.text << " at " << word.xMin << "-" << word.xMax;
    }
    std::vector<std::string> printed =
        wordsOf(testing_support::printedPages(testing_support::readGolden("lists/year_all_off.prn"), {}));
    std::sort(shown.begin(), shown.end());
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(shown, printed);
}

// The routes that send the printer's bytes keep the box and the bytes of old.
TEST(PrintedList, ASpoolFileStillAsksForTheHandSetting) {
    ScratchDir dir;
    noCodes();
    writeAnnualFile(dir, threeReports);
    dir.write("quib.prt", "LPT1 datei liste.prn\r\n");
    selectFor(6);
    const auto result = runWork(dir, "{Snap}{Enter}", [] { printList(ListKind::year); });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 6, 5, 49),
              "Automatische Druckereinstellung nicht eingestellt");
    testing_support::expectGolden("lists/year_all_off.prn", dir.read("liste.prn"));
}

// What the PDF of a list says of itself: the list, its month and year, and the
// traveller when one is listed.
TEST(PrintedListAsPdf, TheTitleNamesTheListAndTheAuthorTheTraveller) {
    ScratchDir dir;
    travellerLists();
    writeAnnualFile(dir, threeReports);
    dir.write("quib.prt", "LPT1 pdf .\r\n");
    selectFor(7, "03", "Jörg Müller", "Außendienst");
    runWork(dir, "", [] { printList(ListKind::month); });
    const std::string name = "1996-05-03_10-15-30_Monatsliste_1996_03.pdf";
    ASSERT_TRUE(dir.exists(name));
    const auto facts = testing_support::pdfFacts(dir.file(name));
    EXPECT_EQ(facts.title, "Monatsliste März 1996");
    EXPECT_EQ(facts.author, "Jörg Müller");
}

TEST(PrintedList, APrinterThatCannotBeOpenedIsTold) {
    ScratchDir dir;
    everythingOn();
    writeAnnualFile(dir, threeReports);
    std::filesystem::create_directory(dir.file("lpt1.prn"));
    selectFor(6);
    const auto result = runWork(dir, "{Snap}{Enter}", [] {
        printList(ListKind::year);
        platform::writeStandardOutput(openFiles.slot[0] == nullptr ? "closed" : "open");
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(result.snapshots[0].cells, 22, 7, 33), "Kein Druck möglich, Taste drücken");
    EXPECT_EQ(testing_support::said(result), (std::vector<std::string>{"closed"}));
}

}  // namespace
