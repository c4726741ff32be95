// The year list on the screen: quib.tmp byte for byte, and the screen of the
// viewer with the column titles, in both date forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screen.h"
#include "tests/lists/lists_fixture.h"
#include "tests/support/screen_fixture.h"

using namespace lists_fixture;

namespace {

const std::vector<Listed> reports = {
    {.date = "02.05.", .destination = "Hannover", .gross = 59.0, .number = "1", .name = "Jörg Müller",
     .department = "Außendienst", .kmAtDeparture = "12000", .kmAtReturn = "12350"},
    {.date = "14.03.", .destination = "Köln, Messe", .gross = 128.4, .vat = 9.87, .number = "2",
     .name = "Anna Schmidt", .department = "Vertrieb Süd"},
};

const std::vector<Listed> isoReports = {
    {.date = "05-02", .destination = "Hannover", .gross = 59.0},
    {.date = "03-14", .destination = "Köln, Messe", .gross = 128.4, .vat = 9.87},
};

struct ScreenCase {
    const char* name;
    const std::vector<Listed>* reports;
    void (*settings)();
    const char* traveller = "";
    const char* department = "";
};

void everythingOn() {
    listSettings();
    settings.reportNumbers = settings.routeAndMileage = settings.multipleTravellers = 1;
}

void isoPlain() {
    listSettings();
    settings.dottedDateFormat = 0;
}

class ScreenList : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenList, WritesQuibTmpAndShowsIt) {
    const ScreenCase& c = GetParam();
    ScratchDir dir;
    writeAnnualFile(dir, *c.reports);
    screen_fixture::writeStartupFiles(dir);
    c.settings();
    settings.colourSet = 3;
    selectFor(8, "", c.traveller, c.department);
    const auto result = platform::headless::run(testing_support::optionsFor(dir, "{Snap}{Space}"), [] {
        drawProgramFrame();
        setReportYear(listSelection.year);
        openAnnualFileForReading();
        showYearList();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    const std::string name = std::string("lists/screen_") + c.name;
    testing_support::expectGolden(name + ".tmp", dir.read("quib.tmp"));
    namespace headless = platform::headless;
    testing_support::expectGolden(name + ".txt", headless::screenText(result.snapshots[0].cells) + "\n");
    testing_support::expectGolden(
        name + ".attr", headless::attributeMap(result.snapshots[0].cells, testing_support::program_files::attributeLegend) + "\n");
    // Back in the menu's frame: the title bar is cleared.
    EXPECT_EQ(headless::rowText(result.finalScreen.cells, 1), std::string(80, ' '));
}

INSTANTIATE_TEST_SUITE_P(Lists, ScreenList,
                         testing::Values(ScreenCase{"all_on", &reports, everythingOn},
                                         ScreenCase{"iso_plain", &isoReports, isoPlain},
                                         ScreenCase{"one_traveller", &reports, everythingOn, "Jörg Müller",
                                                    "Außendienst"}),
                         [](const testing::TestParamInfo<ScreenCase>& test) { return std::string(test.param.name); });

}  // namespace
