// quib.reg, the rule set of a trip's year under each choice, and the set a stored
// report is found under again.
#include <gtest/gtest.h>

#include "core/rulechoice.h"
#include "core/rules.h"
#include "core/rules1996.h"
#include "core/todaysrules.h"
#include "tests/core/report_fixture.h"

using namespace report_fixture;

namespace {

// Without quib.reg the year decides, as "EUR" says aloud; "DM" keeps the 1996 rules.
TEST(RuleChoice, ReadFromTheFirstLineOfQuibReg) {
    struct Case {
        const char* file;  // nullptr: no quib.reg
        RuleChoice choice;
    };
    for (const Case& c : {Case{nullptr, RuleChoice::byYear}, Case{"DM\r\n", RuleChoice::dmForEveryYear},
                          Case{"EUR\r\n", RuleChoice::byYear}, Case{" eur \r\nSeit 2026\r\n", RuleChoice::byYear}}) {
        ScratchDir dir;
        if (c.file != nullptr) dir.write("quib.reg", c.file);
        const WorkingIn here(dir);
        EXPECT_EQ(readRuleChoice(), c.choice) << (c.file ? c.file : "none");
    }
}

TEST(RuleChoice, AnythingElseIsAFileFailure) {
    ScratchDir dir;
    dir.write("quib.reg", "Euro\r\n");
    const std::string dialog = fatalFailureLine(dir, [] { readRuleChoice(); });
    EXPECT_NE(dialog.find("Datei quib.reg"), std::string::npos) << dialog;
}

TEST(RuleChoice, RulesOfTheYears) {
    struct Case {
        RuleChoice choice;
        long year;
        const RuleSet* rules;
    };
    for (const Case& c : {Case{RuleChoice::dmForEveryYear, 1996, &rules1996},
                          Case{RuleChoice::dmForEveryYear, 2026, &rules1996}, Case{RuleChoice::byYear, 2001, &rules1996},
                          Case{RuleChoice::byYear, 2002, nullptr}, Case{RuleChoice::byYear, 2019, nullptr},
                          Case{RuleChoice::byYear, 2020, &todaysRules}, Case{RuleChoice::byYear, 2079, &todaysRules}})
        EXPECT_EQ(rulesForYear(c.choice, c.year), c.rules) << c.year;
    EXPECT_EQ(toUtf8(missingRulesMessage(2015)), "Für 2002 bis 2019 fehlen die Regeln: nur DM bis 2001, EUR ab 2020");
}

// A stored report is found under the set of its mark, whatever the year; a report
// without a mark, or with one no set has, under the 1996 rules.
TEST(RuleChoice, StoredReportsKeepTheirSet) {
    struct Case {
        const char* year;
        const char* mark;
        const RuleSet* rules;
    };
    for (const Case& c : {Case{"2026", "EUR", &todaysRules}, Case{"2026", "", &rules1996},
                          Case{"1996", "", &rules1996}, Case{"2030", "XYZ", &rules1996}}) {
        TravelReport r;
        exact(r.year, c.year);
        exact(r.ruleMark, c.mark);
        EXPECT_EQ(&rulesOf(r), c.rules) << c.year << c.mark;
    }
}

}  // namespace
