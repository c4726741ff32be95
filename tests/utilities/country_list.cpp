// quibdip 6: the country list of the delivered quib.lnd, paged, and back to
// quibmnp; a missing quib.lnd is fatal.
#include <gtest/gtest.h>

#include "tests/utilities/quibdip_fixture.h"

using namespace quibdip_fixture;

namespace {

TEST(CountryList, DeliveredListPagedAndBackToTheMenu) {
    ScratchDir dir;
    dir.copyPackageData();
    writeDataFiles(dir);
    const auto result = runJob(dir, "6", "{Snap}{PgDn}{Snap}{Space}");
    ASSERT_EQ(result.snapshots.size(), 2u);
    expectScreen("country_list", result.snapshots[0]);
    EXPECT_NE(row(result.snapshots[1], 5), row(result.snapshots[0], 5)) << "Page down shows later lines";
    EXPECT_EQ(result.events.back(), "exec quibmnp 6");
}

// With quib.reg "EUR" the list is the delivered table of the current year, its
// amounts in EUR, a city after its country.
TEST(CountryList, TableOfTheCurrentYearUnderEuro) {
    ScratchDir dir;
    dir.copyPackageData();
    writeDataFiles(dir);
    dir.write("quib.reg", "EUR\r\n");
    auto options = optionsFor(dir, "{Snap}{PgDn}{PgDn}{Snap}{Space}");
    options.now.tm_year = 126;
    options.now.tm_mon = 2;
    options.now.tm_mday = 10;
    const auto result = runQuibdipWith(options, "6");
    ASSERT_EQ(result.snapshots.size(), 2u);
    const auto& first = result.snapshots[0];
    EXPECT_EQ(cells(first, 1, 27, 27), "L ä n d e r l i s t e  2026");
    EXPECT_EQ(cells(first, 2, 4, 40), "Land                24 Std  An/Ab Üb.-P.");
    EXPECT_EQ(cells(first, 3, 4, 40), "                       EUR    EUR    EUR");
    EXPECT_EQ(cells(first, 5, 4, 40), "Ägypten              50.00  33.00 112.00");
    EXPECT_EQ(cells(result.snapshots[1], 18, 4, 51), "Paris                58.00  39.00 159.00 Frankreich");
    EXPECT_EQ(result.events.back(), "exec quibmnp 6");
}

TEST(CountryList, MissingFileIsFatal) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "6", "{Snap}x");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41), "Datei quib.lnd kann nicht geöffnet werden");
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
