// The order of a sorted annual file: by departure day, equal days in file order,
// records of no day of the year after all others in file order, every byte kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "lists/sortorder.h"
#include "tests/support/support.h"

namespace {

using testing_support::toCp437;

struct Piece {
    std::string date;   // the departure date as stored (at the start of the second line)
    std::string label;  // tells the records apart
    bool endMark = true;
    std::string yearLine = "1996";  // a report of today's rules: its currency after the year
};

std::string recordOf(const Piece& piece) {
    return piece.yearLine + "\r\n" + piece.date + "^^^^^^\r\n" + piece.label + (piece.endMark ? toCp437("¡") : "");
}

struct SortCase {
    const char* name;
    const char* year;
    int dottedDates;
    std::vector<Piece> file;
    std::vector<std::string> order;  // labels of the sorted file
    long unmatched;
};

struct Sorted {
    std::string bytes;
    SortOutcome outcome;
    std::vector<int> days;
};

std::vector<int> daysSeen;
std::string output;

Sorted sortPieces(const SortCase& c) {
    resetSettingsState();
    settings.dottedDateFormat = std::int16_t(c.dottedDates);
    setReportYear(c.year);
    std::string input;
    for (const Piece& piece : c.file) input += recordOf(piece);
    daysSeen.clear();
    output.clear();
    const SortOutcome outcome =
        sortRecords(input.data(), input.size(), [](const char* bytes, std::size_t length) { output.append(bytes, length); },
                    [](int day, int) { daysSeen.push_back(day); });
    return {output, outcome, daysSeen};
}

class SortOrder : public testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, PutsRecordsInDayOrder) {
    const SortCase& c = GetParam();
    std::string expected;
    for (const std::string& label : c.order)
        for (const Piece& piece : c.file)
            if (piece.label == label) expected += recordOf(piece);
    const Sorted sorted = sortPieces(c);
    EXPECT_EQ(sorted.bytes, expected);
    EXPECT_EQ(sorted.outcome.unmatched, c.unmatched);
    EXPECT_FALSE(sorted.outcome.memoryMissing);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SortOrder,
    testing::Values(
        SortCase{"AlreadySorted", "1996", 1,
                 {{"01.01.", "a"}, {"02.01.", "b"}, {"02.01.", "c"}, {"15.03.", "d"}, {"31.12.", "e"}},
                 {"a", "b", "c", "d", "e"}, 0},
        SortCase{"EqualDaysKeepTheirOrder", "1996", 1,
                 {{"15.03.", "a"}, {"02.01.", "b"}, {"15.03.", "c"}, {"01.01.", "d"}, {"15.03.", "e"}},
                 {"d", "b", "a", "c", "e"}, 0},
        SortCase{"Day366OfALeapYearLast", "1996", 1,
                 {{"31.12.", "last"}, {"29.02.", "leap"}, {"30.12.", "before"}},
                 {"leap", "before", "last"}, 0},
        SortCase{"CommonYearHasNo29February", "1995", 1,
                 {{"29.02.", "none"}, {"31.12.", "last"}, {"01.03.", "march"}},
                 {"march", "last", "none"}, 1},
        SortCase{"IsoDates", "1996", 0,
                 {{"12-31", "c"}, {"01-02", "a"}, {"05-03", "b"}},
                 {"a", "b", "c"}, 0},
        SortCase{"RecordsOfNoDayFollowInFileOrder", "1996", 1,
                 {{"05-03", "iso"}, {"03.05.", "may"}, {"3.5.", "short"}, {"32.01.", "bad"}, {"01.01.", "jan"}},
                 {"jan", "may", "iso", "short", "bad"}, 3},
        SortCase{"ACutOffLastRecordIsKeptLast", "1996", 1,
                 {{"03.05.", "may"}, {"01.01.", "jan"}, {"02.01.", "cut", false}},
                 {"jan", "may", "cut"}, 1},
        SortCase{"ReportsOfTodaysRulesByTheirDate", "2026", 1,
                 {{"05.03.", "eur", true, "2026^EUR"}, {"02.03.", "dm", true, "2026"}, {"01.03.", "first", true, "2026^EUR"}},
                 {"first", "dm", "eur"}, 0}),
    [](const testing::TestParamInfo<SortCase>& test) { return std::string(test.param.name); });

TEST(SortOrder, CountsEveryDayOfTheYear) {
    const SortCase leap{"", "1996", 1, {{"03.05.", "a"}}, {}, 0};
    const SortCase common{"", "1995", 1, {{"03.05.", "a"}}, {}, 0};
    const std::vector<int> leapDays = sortPieces(leap).days, commonDays = sortPieces(common).days;
    ASSERT_EQ(leapDays.size(), 366u);
    EXPECT_EQ(leapDays.front(), 1);
    EXPECT_EQ(leapDays.back(), 366);
    EXPECT_EQ(commonDays.size(), 365u);
    EXPECT_EQ(commonDays.back(), 365);
}

TEST(SortOrder, AnEmptyFileStaysEmpty) {
    const Sorted sorted = sortPieces({"", "1996", 1, {}, {}, 0});
    EXPECT_EQ(sorted.bytes, "");
    EXPECT_EQ(sorted.outcome.unmatched, 0);
}

}  // namespace
