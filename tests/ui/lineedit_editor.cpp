// The line editor, the field input with its refusal of "^", "_" and "¡", and the
// yes/no prompt, driven by key scripts on the headless console.
#include <gtest/gtest.h>

#include "ui/abort.h"
#include "core/settings.h"
#include "tests/support/screen_fixture.h"
#include "tests/ui/screen_start.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

// Key scripts drive the field editor, the field input and the yes/no question on a headless
// console, and what comes back is compared as text. A field case passes through expectCase to
// editOnce, which draws the field, runs the edit inside a headless program and reports three
// lines: the returned key, the shared lineEdit.inputBuffer and the field's cells. The edit works
// on the cells already on the screen, so the text has to be drawn before the call. The yes/no
// tests run short programs of their own and report the returned number.
constexpr int fieldRow = 6, fieldColumn = 20;

struct FieldCase {
    const char* name;
    const char* initial;  // what the field shows before the edit
    int width;
    const char* keys;
    // The number for the key that ended the edit: 13 for Enter, 27 for Esc, 9 for Tab, 1, 3 and 4
    // for F1, F3 and F4, and 14 for cursor up.
    int result;
    // Only Enter fills it in these cases. After another ending key it is expected empty although
    // the cells keep what was typed: x and Tab on "abc" leave "xbc" on the screen and "" here.
    const char* buffer;   // inputBuffer afterwards
    const char* field;    // the field's cells afterwards
};

// Gathers one code page 437 byte per cell, so the width counts cells and not UTF-8 bytes: "äß " is
// three cells but five bytes in the expected text.
std::string fieldText(int row, int column, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += char(readScreenChar(row, column + i));
    return bytes;
}

// Runs the editor (or the field input) on a field and reports result, buffer and field.
std::vector<std::string> editOnce(const FieldCase& c, bool useInputField) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, c.keys, [&c, useInputField] {
        startScreen();
        putText(fieldRow, fieldColumn, toCp437(c.initial), textAttr);
        const int key = useInputField ? inputField(fieldRow, fieldColumn, c.width)
                                      : editField(fieldRow, fieldColumn, c.width);
        // The three lines must keep the order of the expected list in expectCase. If the script
        // runs out before the edit returns, none of them is said and the comparison fails.
        say(std::to_string(key));
        say(std::string("[") + lineEdit.inputBuffer + "]");
        say("[" + fieldText(fieldRow, fieldColumn, c.width) + "]");
    });
    return said(result);
}

void expectCase(const FieldCase& c, bool useInputField) {
    const std::vector<std::string> expected = {std::to_string(c.result), std::string("[") + c.buffer + "]",
                                               std::string("[") + c.field + "]"};
    EXPECT_EQ(editOnce(c, useInputField), expected) << c.name;
}

}  // namespace

TEST(EditField, KeysActOnTheFieldOnTheScreen) {
    // Inserting and deleting keep the width: on "abcde", two steps right and x in insert mode push
    // c and d along and drop e, which gives "abxcd", while Del pulls the rest left and blanks the
    // last cell. The cursor does not leave the last cell, so wxyz on three cells writes w, x, y
    // and then z over y: "wxz".
    const FieldCase cases[] = {
        {"end after the text, then type", "ab   ", 5, "{End}x{Enter}", 13, "abx  ", "abx  "},
        {"end on a full field stays on the last cell", "abcde", 5, "{End}xy{Enter}", 13, "abcdy", "abcdy"},
        {"insert pushes the rest right", "abcde", 5, "{Right}{Right}{Ins}x{Enter}", 13, "abxcd", "abxcd"},
        {"insert toggles back to overwrite", "abcde", 5, "{Ins}x{Ins}y{Enter}", 13, "xybcd", "xybcd"},
        {"backspace on the first cell does nothing", "abc  ", 5, "{BS}{Enter}", 13, "abc  ", "abc  "},
        {"backspace pulls the rest left", "abcde", 5, "{Right}{Right}{BS}{Enter}", 13, "acde ", "acde "},
        {"del on the last cell blanks it", "abcde", 5, "{End}{Del}{Enter}", 13, "abcd ", "abcd "},
        {"del pulls the rest left", "abcde", 5, "{Del}{Del}{Enter}", 13, "cde  ", "cde  "},
        {"home and end", "ab   ", 5, "{End}{Home}z{Enter}", 13, "zb   ", "zb   "},
        {"end in a blank field", "     ", 5, "{End}q{Enter}", 13, "q    ", "q    "},
        {"left stops at the first cell", "ab", 2, "{Left}{Left}x{Enter}", 13, "xb", "xb"},
        {"right stops at the last cell", "ab", 2, "{Right}{Right}{Right}x{Enter}", 13, "ax", "ax"},
        {"typing on the last cell overwrites it", "abc", 3, "wxyz{Enter}", 13, "wxz", "wxz"},
        {"other extended keys are ignored", "ab", 2, "{Down}{PgUp}{PgDn}{F5}{Enter}", 13, "ab", "ab"},
        {"F2 empties the field, Esc keeps it", "abc", 3, "{F2}{Esc}", 27, "", "   "},
        {"Tab", "abc", 3, "x{Tab}", 9, "", "xbc"},
        {"F1", "abc", 3, "{F1}", 1, "", "abc"},
        {"F3", "abc", 3, "{F3}", 3, "", "abc"},
        {"F4", "abc", 3, "{F4}", 4, "", "abc"},
        {"cursor up", "abc", 3, "{Up}", 14, "", "abc"},
        {"umlauts are ordinary characters", "   ", 3, "äß{Enter}", 13, "äß ", "äß "},
    };
    for (const FieldCase& c : cases) expectCase(c, false);
}

TEST(InputField, LeftJustifiesTheText) {
    // The text moves left on Enter, in the buffer and in the cells alike; Esc leaves the cells as
    // they were, "  12" with its leading blanks.
    const FieldCase cases[] = {
        {"leading blanks move to the end", "  12", 4, "{Enter}", 13, "12  ", "12  "},
        {"a blank field stays blank", "    ", 4, "{Enter}", 13, "    ", "    "},
        {"Esc returns with an empty buffer", "  12", 4, "{Esc}", 27, "", "  12"},
    };
    for (const FieldCase& c : cases) expectCase(c, true);
}

TEST(InputField, ForbiddenCharacterKeepsTheFieldUntilEnterWithAnAllowedText) {
    ScratchDir dir;
    writeStartupFiles(dir);
    // Enter on "a^b" is refused and the snapshot catches the box. Esc and F1 then do not leave the
    // field; Right goes from the first cell to the "^", Del removes it, and the second Enter
    // returns "ab" filled up to 20 cells.
    const auto result = runIn(dir, "a^b{Enter}{Snap}{Esc}{F1}{Right}{Del}{Enter}", [] {
        startScreen();
        putText(5, 2, "Name:"_cp, textAttr);
        const int key = inputField(5, 10, 20);
        say(std::to_string(key) + " [" + lineEdit.inputBuffer + "] " + std::to_string(messageState.forbiddenBoxShown));
        // The script is used up, so this wait ends the run and leaves the screen after the
        // accepted Enter as the final one.
        getKey();
    });
    EXPECT_EQ(said(result), std::vector<std::string>{"13 [ab                  ] 0"});
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("lineedit_forbidden", result.snapshots[0].cells);
    // The box has gone again and the field shows the accepted text.
    EXPECT_EQ(headless::rowText(result.finalScreen.cells, 20).substr(10, 30), std::string(30, ' '));
}

TEST(InputField, ForbiddenCharacterAtTheStartIsNotLeftWithEsc) {
    // After the refusal Esc and Tab have no effect and the cursor is on the first cell, so Del
    // takes away the "¡" and Enter accepts "a".
    const FieldCase refusedThenCorrected = {"", "", 5, "¡a{Enter}{Esc}{Tab}{Del}{Enter}", 13, "a    ", "a    "};
    expectCase(refusedThenCorrected, true);
}

namespace {

struct YesNoCase {
    const char* keys;
    // Zero means that the question has no third letter; 's' adds a third answer with the result 2.
    char third;
    StartOn startOn;
    // 0 for j, 1 for n, 27 for Esc; -1 marks a script that ends before an answer, so that nothing
    // is said.
    int result;
};

}  // namespace

TEST(AskYesNo, AnswersByLetterOrByTheLetterUnderTheCursor) {
    const YesNoCase cases[] = {
        {"{Enter}", 0, StartOn::n, 1},
        {"{Left}{Enter}", 0, StartOn::n, 0},
        {"{Left}{Left}{Enter}", 0, StartOn::n, 0},
        {"{Left}{Right}{Enter}", 0, StartOn::n, 1},
        {"{Right}{Enter}", 0, StartOn::n, 1},
        {"J", 0, StartOn::n, 0},
        {"N", 0, StartOn::j, 1},
        {"x{F1}{Down}j", 0, StartOn::n, 0},
        {"{Enter}", 0, StartOn::j, 0},
        {"{Esc}", 0, StartOn::n, 27},
        {"{Right}{Enter}", 's', StartOn::n, 2},
        {"{Right}{Right}{Enter}", 's', StartOn::n, 2},
        {"{Right}{Left}{Enter}", 's', StartOn::n, 1},
        {"S", 's', StartOn::n, 2},
        {"s", 0, StartOn::n, -1},  // not an answer without a third letter: the script runs out
    };
    for (const YesNoCase& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir);
        const auto result = runIn(dir, c.keys, [&c] {
            startScreen();
            putText(11, 12, c.third ? "Eingaben richtig? (j/n/s)"_cp : "Eingaben richtig? (j/n)"_cp, messageAttr);
            // Column 33 is the cell of the n: the question starts in column 12, which puts the j
            // in 31, the n in 33 and the s in 35. The same column is passed when the cursor is to
            // start on the j.
            say(std::to_string(askYesNo(11, 33, {.thirdLetter = c.third, .startOn = c.startOn})));
        });
        const std::vector<std::string> expected =
            c.result < 0 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(c.result)};
        EXPECT_EQ(said(result), expected) << c.keys;
    }
}

TEST(AskYesNo, EscOpensTheAbortDialogWhenItAborts) {
    ScratchDir dir;
    writeStartupFiles(dir);
    // Esc opens the dialog, n declines it and the question goes on: Left moves from n to j and
    // Enter answers 0. A single "0" as output shows that Esc itself did not end the question.
    const auto result = runIn(dir, "{Esc}{Snap}n{Left}{Enter}", [] {
        startScreen();
        putText(11, 12, "Eingaben richtig? (j/n)"_cp, textAttr);
        say(std::to_string(askYesNo(11, 33, {.onEscape = offerAbort})));
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_NE(headless::rowText(result.snapshots[0].cells, 11).find("Programm wirklich abbrechen? (j/n/v)"),
              std::string::npos);
    EXPECT_EQ(said(result), std::vector<std::string>{"0"});
}
