// quib.reg and the rules of a trip's year under each choice.
#include <gtest/gtest.h>

#include "core/rulechoice.h"
#include "tests/common/report_fixture.h"

using namespace report_fixture;

namespace {

// Without quib.reg the choice is DM. Only the first line counts, and neither blanks round the word
// nor small letters matter: " eur " with a second line behind it still gives EUR.
TEST(RuleChoice, ReadFromTheFirstLineOfQuibReg) {
    struct Case {
        const char* file;  // nullptr: no quib.reg
        RuleChoice choice;
    };
    for (const Case& c : {Case{nullptr, RuleChoice::dm}, Case{"DM\r\n", RuleChoice::dm},
                          Case{"EUR\r\n", RuleChoice::eur}, Case{" eur \r\nSeit 2026\r\n", RuleChoice::eur}}) {
        ScratchDir dir;
        if (c.file != nullptr) dir.write("quib.reg", c.file);
        const WorkingIn here(dir);
        EXPECT_EQ(readRuleChoice(), c.choice) << (c.file ? c.file : "none");
    }
}

// The word must match as a whole. "Euro" begins like "EUR" but ends in the fatal dialog and does
// not fall back to DM.
TEST(RuleChoice, AnythingElseIsAFileFailure) {
    ScratchDir dir;
    dir.write("quib.reg", "Euro\r\n");
    const std::string dialog = fatalDialogLine(dir, [] { readRuleChoice(); });
    EXPECT_NE(dialog.find("Datei quib.reg"), std::string::npos) << dialog;
}

// The cases stand at the borders of the periods. Under the EUR choice 2001 still has the rules of
// 1996, 2002 and 2019 have none, and 2020 has today's. Under the DM choice even 2026 keeps the
// rules of 1996.
TEST(RuleChoice, RulesOfTheYears) {
    struct Case {
        RuleChoice choice;
        long year;
        YearRules rules;
    };
    for (const Case& c : {Case{RuleChoice::dm, 1996, YearRules::dm1996}, Case{RuleChoice::dm, 2026, YearRules::dm1996},
                          Case{RuleChoice::eur, 2001, YearRules::dm1996}, Case{RuleChoice::eur, 2002, YearRules::none},
                          Case{RuleChoice::eur, 2019, YearRules::none}, Case{RuleChoice::eur, 2020, YearRules::today},
                          Case{RuleChoice::eur, 2079, YearRules::today}})
        EXPECT_EQ(rulesOfYear(c.choice, c.year), c.rules) << c.year;
}

}  // namespace
