// The lookup of a typed country in quib.lnd and the rates line under page 1.
#include <gtest/gtest.h>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

std::string trimmedRow(const headless::Snapshot& snapshot, int rowNumber) {
    std::string text = row(snapshot, rowNumber);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

struct LookupCase {
    const char* name;
    Flags flags;
    std::string keys;        // from the menu up to the Enter in a country field
    int fieldRow;            // where the country field stands
    const char* shownName;   // the 20 cells of the field afterwards
    const char* ratesLines[3];
};

const std::string toDepartureCountry = keys::traveller + keys::km;

const LookupCase lookupCases[] = {
    {"SmallLettersFindInland", {}, toDepartureCountry + "inland{Enter}", 7, "Inland              ",
     {" Inland:", " Tagegeld:   46.00 DM  Übern.-Pauschale: nicht möglich", " MwSt.-Satz: 15.00 %"}},
    {"EmptyFieldIsInland", {}, toDepartureCountry + "{Enter}", 7, "Inland              ",
     {" Inland:", " Tagegeld:   46.00 DM  Übern.-Pauschale: nicht möglich", " MwSt.-Satz: 15.00 %"}},
    {"InlandWithDomesticAllowance", {.domesticOvernightAllowance = 1}, toDepartureCountry + "Inland{Enter}", 7,
     "Inland              ",
     {" Inland:", " Tagegeld:   46.00 DM  Übern.-Pauschale:  39.00 DM", " MwSt.-Satz: 15.00 %"}},
    // The first line beginning with the text is taken; only "Inland" itself is domestic.
    {"PrefixFindsFirstMatch", {}, toDepartureCountry + "Inl{Enter}", 7, "Inland              ",
     {" Inland:", " Tagegeld:   46.00 DM  Übern.-Pauschale: nicht möglich", " MwSt.-Satz: 15.00 %"}},
    {"LongerPrefixIsNotDomestic", {}, toDepartureCountry + "Inlands{Enter}", 7, "Inlandsflug         ",
     {" Inlandsflug:", " Tagegeld:   10.00 DM  Übern.-Pauschale:  10.00 DM", " MwSt.-Satz: 15.00 %"}},
    {"SmallUmlautIsRaised", {}, toDepartureCountry + "österreich{Enter}", 7, "Österreich          ",
     {" Österreich:", " Tagegeld:   60.00 DM  Übern.-Pauschale:  80.00 DM", " MwSt.-Satz: 10.00 %"}},
    {"TrailingBlanksGo", {}, toDepartureCountry + "Bel   {Enter}", 7, "Belgien             ",
     {" Belgien:", " Tagegeld:   70.00 DM  Übern.-Pauschale: 120.00 DM", ""}},
    {"BlankInsideNameStays", {}, toDepartureCountry + "neu Seeland{Enter}", 7, "Neu Seeland         ",
     {" Neu Seeland         :", " Tagegeld:  103.00 DM  Übern.-Pauschale: 150.00 DM", ""}},
    {"NewCountryAfterInland", {}, keys::toRoute + "frankreich{Enter}", 8, "Frankreich          ",
     {" Frankreich:", " Tagegeld:   78.00 DM  Übern.-Pauschale: nicht möglich", " MwSt.-Satz: 7.50  %"}},
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class CountryLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CountryLookup, StoresAndShowsTheRates) {
    const LookupCase& c = GetParam();
    ScratchDir dir;
    writeDataFiles(dir, c.flags);
    const auto result = runProgram(optionsFor(dir, c.keys + "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    const headless::Snapshot& screen = result.snapshots[0];
    EXPECT_EQ(cells(screen, c.fieldRow, 13, 20), c.shownName);
    EXPECT_EQ(colourCells(screen, c.fieldRow, 60, 5), "IIIII");
    for (int line = 0; line < 3; ++line) EXPECT_EQ(trimmedRow(screen, 20 + line), c.ratesLines[line]);
}

INSTANTIATE_TEST_SUITE_P(Table, CountryLookup, ::testing::ValuesIn(lookupCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The rates line in its colours: labels in the text colour, values in the input colour.
TEST(CountryLookup, RatesLineColours) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, toDepartureCountry + "Frankreich{Enter}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    const headless::Snapshot& screen = result.snapshots[0];
    EXPECT_EQ(colourCells(screen, 19, 0, 80), std::string(80, 'T'));
    EXPECT_EQ(colourCells(screen, 20, 0, 13), ".IIIIIIIIIII.");
    EXPECT_EQ(colourCells(screen, 21, 0, 51), "............IIIIII.II....................IIIIII.II.");
    EXPECT_EQ(colourCells(screen, 22, 0, 20), ".............IIII..I");
}

}  // namespace
