// F3 on page 1: the inputs of the last saved report from quib.zwi, and dates that
// follow from the route typed so far.
#include <gtest/gtest.h>

#include <vector>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// The memory of a report of 1995: number 41, back on 28 April; Inland, then France.
std::string lastInputsFile() {
    std::string text = "1995\r\n28.04.^41  \r\n" + padded("Max Muster", 30) + "^" + padded("Einkauf", 30) +
                       "\r\n" + padded("Köln", 60) + "\r\n" + padded("Kundenbesuch", 60) +
                       "\r\nInland\r\nFrankreich\r\n\r\n\r\n\r\n1 ^2 ^0 ^1 ^^^^^^^07.30^18.45\r\n";
    for (int line = 0; line < 20; ++line) text += "^^\r\n";
    return text + toCp437("54321  ^0.52 ^15   \r\n^j¡");
}

struct Recalled {
    int row, column, width;
    const char* text;
};

TEST(Page1Recall, EveryFieldOfARoute) {
    ScratchDir dir;
    writeDataFiles(dir);
    dir.write("quib.zwi", lastInputsFile());
    const int fields = 23;
    std::string keys = "1";
    for (int field = 0; field < fields; ++field) keys += "{F3}{Snap}{Enter}";
    const auto result = runProgram(optionsFor(dir, keys), nullptr);
    const Recalled expected[fields] = {
        {1, 6, 4, "42  "},          {1, 20, 30, "Max Muster"},   {2, 20, 30, "Einkauf"},
        {3, 20, 60, "Kundenbesuch"}, {4, 20, 60, "Köln"},          {5, 8, 7, "54321  "},
        {5, 26, 7, "54321  "},       {5, 53, 5, "0.52 "},          {5, 70, 5, "15   "},
        {7, 13, 20, "Inland"},       {7, 34, 4, "1995"},           {7, 46, 6, "29.04."},
        {7, 60, 5, "07.30"},         {8, 13, 20, "Frankreich"},    {8, 46, 6, "30.04."},
        // Nothing remembered for the second further country: the route ends.
        {9, 13, 20, ""},             {12, 46, 6, "30.04."},        {12, 60, 5, "18.45"},
        {14, 18, 2, "1 "},           {14, 41, 2, "2 "},            {15, 18, 2, "0 "},
        {15, 41, 2, "1 "},           {23, 2, 17, "Eingaben richtig?"},
    };
    ASSERT_EQ(result.snapshots.size(), std::size_t(fields));
    for (int field = 0; field < fields; ++field) {
        const Recalled& r = expected[field];
        EXPECT_EQ(cells(result.snapshots[field], r.row, r.column, r.width), toUtf8(padded(r.text, std::size_t(r.width))))
            << "snapshot " << field;
    }
    // Recalled values are offered for editing: the number in the input colour,
    // the others in the colour of the field being edited.
    EXPECT_EQ(colourCells(result.snapshots[0], 1, 6, 4), "MMMM");
    EXPECT_EQ(colourCells(result.snapshots[1], 1, 20, 10), "MMMMMMMMMM");
}

// The overnight answer, and a departure date that cannot be proposed: the day
// after 31 December lies in no month of the year.
TEST(Page1Recall, OvernightAnswerAndYearEnd) {
    ScratchDir dir;
    writeDataFiles(dir, {.domesticOvernightAllowance = 1});
    std::string memory = lastInputsFile();
    memory.replace(memory.find("28.04."), 6, "31.12.");
    dir.write("quib.zwi", memory);
    const auto result = runProgram(
        optionsFor(dir, keys::traveller + keys::km + "{Enter}{Enter}{F3}{Snap}{F2}2 5{Enter}8{Enter}"
                                                     "{Enter}3 5{Enter}17{Enter}{F3}{Snap}"),
        nullptr);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(cells(result.snapshots[0], 22, 7, 35), "Monat nur zwischen 1 und 12 möglich");
    EXPECT_EQ(cells(result.snapshots[1], 13, 41, 1), "j");
}

// In the five-character date form the proposed date leaves the cell after it empty.
TEST(Page1Recall, IsoDateForm) {
    ScratchDir dir;
    writeDataFiles(dir, {.dottedDateFormat = 0});
    std::string memory = lastInputsFile();
    memory.replace(memory.find("28.04."), 6, "04-28");
    dir.write("quib.zwi", memory);
    const auto result =
        runProgram(optionsFor(dir, keys::traveller + keys::km + "{Enter}{Enter}{F3}{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 7, 46, 6), "04-29 ");
}

}  // namespace
