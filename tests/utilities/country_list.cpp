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

TEST(CountryList, MissingFileIsFatal) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "6", "{Snap}x");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41), "Datei quib.lnd kann nicht geöffnet werden");
    EXPECT_EQ(result.exitCode, 3);
}

}  // namespace
