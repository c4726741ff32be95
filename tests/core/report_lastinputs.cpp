// quib.zwi, the memory of the last new report: its bytes, the merge of blank route
// stretches and expense rows with the previous memory, reading it back, the
// numbering of the next report, and the replace in one step.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/report.h"
#include "console/headless.h"
#include "core/settings.h"
#include "tests/core/report_fixture.h"

using namespace report_fixture;

namespace {

// Saves made-up reports and compares the resulting quib.zwi byte by byte, then reads it back and
// derives the next report number from it. Data passes from the global currentReport through save
// into the file, and from the file into the global lastInputs. Blank stretches and expense rows
// are filled from the previous memory, so the tests call readLastInputs before they save. Both
// globals outlive a single test, so each test sets or clears what it depends on. WorkingIn makes
// the scratch directory the current one for as long as it lives.
std::string repeatedLines(const std::string& line, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += (i ? "\r\n" : "") + line;
    return all;
}

// The country is filled up with blanks to the width of its field, as "Inland" with 20 characters
// in firstMemory shows. The meal counts are stored exactly as given, so callers supply the
// trailing blank themselves.
void stretch(int i, const char* country, const char* breakfasts, const char* mainMeals) {
    typed(currentReport.stretches[i].country, country);
    exact(currentReport.stretches[i].breakfasts, breakfasts);
    exact(currentReport.stretches[i].mainMeals, mainMeals);
}

// All three texts are padded like typed input: "210.00" ends up with 8 characters and "15.00" with
// 6.
void expense(int row, const char* text, const char* gross, const char* vatRate) {
    typed(currentReport.expenses[row].expenseText, text);
    typed(currentReport.expenses[row].grossAmount, gross);
    typed(currentReport.expenses[row].expenseVatRate, vatRate);
}

// Three countries, three expenses, overnight allowance claimed.
void firstReport() {
    // currentReport is global, so the values of an earlier report must go before new ones are set;
    // otherwise its stretches and expenses would show up in the expected bytes.
    resetReport(currentReport);
    exact(currentReport.year, "1996");
    exact(currentReport.number, "17");
    typed(currentReport.travellerName, "Jörg Müller");
    typed(currentReport.department, "Vertrieb");
    typed(currentReport.destination, "Paris, Genf");
    typed(currentReport.purpose, "Kundenbesuch");
    exact(currentReport.returnDate, "07.05.");
    stretch(0, "Inland", "1 ", "0 ");
    stretch(1, "Frankreich", "2 ", "1 ");
    stretch(2, "Schweiz", "0 ", "0 ");
    exact(currentReport.departureTime, "08.00");
    exact(currentReport.returnTime, "17.30");
    expense(0, "Bahnfahrt", "210.00", "15.00");
    expense(1, "Taxi", "35.50", "7.00");
    expense(2, "Parkgebühr", "12.00", "15.00");
    // The reading at departure does not reach the memory: the mileage line of firstMemory starts
    // with the 12800 at return.
    exact(currentReport.kmAtDeparture, "12345  ");
    exact(currentReport.kmAtReturn, "12800  ");
    exact(currentReport.kmRate, "0.52 ");
    exact(currentReport.kmVatRate, "0    ");
    exact(currentReport.overnightAllowance, "j");
}

// The departure country only, one expense, no overnight allowance.
void secondReport() {
    // Traveller, department and mileage stay blank after this reset, and secondMemory shows them
    // empty: they are not taken over from the first report as blank stretches and expense rows
    // are.
    resetReport(currentReport);
    exact(currentReport.year, "1996");
    exact(currentReport.number, "18");
    typed(currentReport.destination, "Hamburg");
    typed(currentReport.purpose, "Messe");
    exact(currentReport.returnDate, "09.05.");
    stretch(0, "Inland", "0 ", "2 ");
    exact(currentReport.departureTime, "06.15");
    exact(currentReport.returnTime, "21.00");
    expense(0, "Eintritt", "25.00", "15.00");
    exact(currentReport.overnightAllowance, "n");
}

// Five lines hold the countries, used or not, and the next one holds five pairs of meal counts
// followed by the two times. Three filled expense rows and 17 empty ones make 20. The byte AD
// closes the last field, with no line end after it.
const std::string firstMemory = dosLines({
    "1996",
    "07.05.^17",
    padded("Jörg Müller", 30) + "^" + padded("Vertrieb", 30),
    padded("Paris, Genf", 60),
    padded("Kundenbesuch", 60),
    padded("Inland", 20),
    padded("Frankreich", 20),
    padded("Schweiz", 20),
    "",
    "",
    "1 ^0 ^2 ^1 ^0 ^0 ^^^^^08.00^17.30",
    padded("Bahnfahrt", 30) + "^210.00  ^15.00 ",
    padded("Taxi", 30) + "^35.50   ^7.00  ",
    padded("Parkgebühr", 30) + "^12.00   ^15.00 ",
    repeatedLines("^^", 17),
    "12800  ^0.52 ^0    ",
    "^j\xAD",
});

// The blank stretches 1 and 2 and the blank expense rows 2 and 3 keep the memory.
const std::string secondMemory = dosLines({
    "1996",
    "09.05.^18",
    "^",
    padded("Hamburg", 60),
    padded("Messe", 60),
    padded("Inland", 20),
    padded("Frankreich", 20),
    padded("Schweiz", 20),
    "",
    "",
    "0 ^2 ^2 ^1 ^0 ^0 ^^^^^06.15^21.00",
    padded("Eintritt", 30) + "^25.00   ^15.00 ",
    padded("Taxi", 30) + "^35.50   ^7.00  ",
    padded("Parkgebühr", 30) + "^12.00   ^15.00 ",
    repeatedLines("^^", 17),
    "^^",
    "^n\xAD",
});

// Saving a new report: the annual file first, then the memory of the stored report.
void save() {
    // Blank fields are emptied before either file is written, so the annual record and the memory
    // are taken from the same state of the report.
    emptyBlankFields(currentReport);
    appendRecord(currentReport);
    writeLastInputs();
}

TEST(LastInputsTest, MemoryIsWrittenAndMergedWithThePreviousOne) {
    ScratchDir dir;
    const WorkingIn here(dir);
    resetSettingsState();
    // There is no quib.zwi yet, so this empties lastInputs and nothing left by another test can be
    // merged into the first memory.
    readLastInputs();
    firstReport();
    save();
    EXPECT_EQ(dir.read("quib.zwi"), firstMemory);
    // quib.zwn is the temporary name under which the new memory is written; it must be gone once
    // the replacement is done.
    EXPECT_FALSE(dir.exists("quib.zwn"));

    // Loads the first memory as the source of the merge. Without it the expected Frankreich,
    // Schweiz, Taxi and Parkgebühr would depend on whatever lastInputs held.
    readLastInputs();
    secondReport();
    save();
    // The merge goes position by position: Eintritt replaces Bahnfahrt in the first row, while
    // rows two and three survive. The meal counts follow their country, so Frankreich keeps 2 and
    // 1.
    EXPECT_EQ(dir.read("quib.zwi"), secondMemory);
    EXPECT_FALSE(dir.exists("quib.zwn"));
}

TEST(LastInputsTest, MemoryIsReadBack) {
    ScratchDir dir;
    const WorkingIn here(dir);
    dir.write("quib.zwi", firstMemory);
    // Clears the state first, so that the values checked below can only come from the file.
    resetReportState();
    readLastInputs();
    EXPECT_STREQ(lastInputs.year, "1996");
    EXPECT_STREQ(lastInputs.returnDate, "07.05.");
    EXPECT_STREQ(lastInputs.number, "17");
    EXPECT_EQ(lastInputs.travellerName, padded("Jörg Müller", 30));
    EXPECT_EQ(lastInputs.purpose, padded("Kundenbesuch", 60));
    EXPECT_EQ(lastInputs.stretches[1].country, padded("Frankreich", 20));
    EXPECT_STREQ(lastInputs.stretches[3].country, "");
    EXPECT_STREQ(lastInputs.stretches[1].breakfasts, "2 ");
    EXPECT_STREQ(lastInputs.stretches[1].mainMeals, "1 ");
    EXPECT_STREQ(lastInputs.departureTime, "08.00");
    EXPECT_STREQ(lastInputs.returnTime, "17.30");
    EXPECT_EQ(lastInputs.expenses[2].expenseText, padded("Parkgebühr", 30));
    EXPECT_STREQ(lastInputs.expenses[2].grossAmount, "12.00   ");
    EXPECT_STREQ(lastInputs.expenses[3].expenseText, "");
    EXPECT_STREQ(lastInputs.kmAtReturn, "12800  ");
    EXPECT_STREQ(lastInputs.kmRate, "0.52 ");
    EXPECT_STREQ(lastInputs.kmVatRate, "0    ");
    EXPECT_STREQ(lastInputs.overnightAllowance, "j");
    // The slot must be free again after reading, which shows that the file was closed.
    EXPECT_EQ(openFiles.slot[0], nullptr);
}

TEST(LastInputsTest, MissingMemoryLeavesEverythingEmpty) {
    ScratchDir dir;
    const WorkingIn here(dir);
    // A number is planted so that the check below proves a missing file clears the memory and does
    // not merely leave it alone.
    exact(lastInputs.number, "41");
    readLastInputs();
    EXPECT_STREQ(lastInputs.number, "");
    EXPECT_STREQ(lastInputs.travellerName, "");
    EXPECT_EQ(openFiles.slot[0], nullptr);
}

struct NumberCase {
    const char* remembered;
    const char* next;
};

TEST(LastInputsTest, NextReportNumber) {
    // An empty memory counts as 0 and leads to 1, and leading blanks are skipped. 9999 starts
    // again at 1, since 10000 would not fit the four digits of the field.
    const NumberCase cases[] = {{"17", "18"}, {"41", "42"}, {"", "1"}, {"  9", "10"}, {"9999", "1"}, {"0", "1"}};
    for (const NumberCase& c : cases) {
        exact(lastInputs.number, c.remembered);
        // Four characters and a terminator. The filling of x would show up in the comparison if
        // the new number were not terminated properly.
        char number[5] = "xxxx";
        nextReportNumber(number);
        EXPECT_STREQ(number, c.next) << c.remembered;
    }
}

TEST(LastInputsTest, NumberingContinuesFromTheMemoryFile) {
    ScratchDir dir;
    const WorkingIn here(dir);
    dir.write("quib.zwi", firstMemory);
    readLastInputs();
    nextReportNumber(currentReport.number);
    EXPECT_STREQ(currentReport.number, "18");
}

TEST(LastInputsTest, MemoryThatCannotBeCreatedIsFatalAndKeepsTheOldOne) {
    ScratchDir dir;
    dir.write("quib.zwi", firstMemory);
    // A directory under the temporary name makes creating the file fail.
    std::filesystem::create_directory(dir.file("quib.zwn"));
    const std::string dialog = fatalFailureLine(dir, [] {
        readLastInputs();
        secondReport();
        writeLastInputs();
    });
    // The failure names quib.zwi, not the temporary file. If the run does not end with exit code 3
    // and one line of output, dialog is empty and this check fails as well.
    EXPECT_NE(dialog.find("Datei quib.zwi"), std::string::npos) << dialog;
    // The old memory is replaced only after the new one has been written, so a failure before that
    // leaves it intact.
    EXPECT_EQ(dir.read("quib.zwi"), firstMemory);
}

// A quib.zwn left over or planted as a link never redirects the write of the memory:
// the link's target stays as it was and quib.zwi becomes a file of its own.
TEST(LastInputsTest, APlantedTemporaryLinkIsLeftAlone) {
    ScratchDir dir;
    const WorkingIn here(dir);
    dir.write("elsewhere", "fremd");
    std::filesystem::create_symlink(dir.file("elsewhere"), dir.file("quib.zwn"));
    readLastInputs();
    firstReport();
    save();
    EXPECT_EQ(dir.read("elsewhere"), "fremd");
    EXPECT_EQ(dir.read("quib.zwi"), firstMemory);
    // Had the link itself been renamed to quib.zwi, reading through it could still give the right
    // bytes; only this check tells the two apart.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("quib.zwi")));
    EXPECT_FALSE(dir.exists("quib.zwn"));
}

}  // namespace
