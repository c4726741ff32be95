// The command line of quibinst: blanks, commas, semicolons and tabs separate the
// arguments, double or single quotation marks enclose one and are removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/arguments.h"

namespace {

struct Case {
    const char* line;
    std::vector<std::string> arguments;
};

// A run of separators counts as one, so "  0 ,; /ziel  " gives two arguments and " , " gives none.
// An empty argument arises only from an empty pair of quotation marks. Inside one kind of mark the
// other kind is ordinary text, and a mark that is never closed reaches to the end of the line.
const Case cases[] = {
    {"1 /ziel", {"1", "/ziel"}},
    {"0,/ziel", {"0", "/ziel"}},
    {"0;/ziel", {"0", "/ziel"}},
    {"0\t/ziel", {"0", "/ziel"}},
    {"  0 ,; /ziel  ", {"0", "/ziel"}},
    {"\"0\" /ziel", {"0", "/ziel"}},
    {"'0' '/ziel'", {"0", "/ziel"}},
    {"0 \"/mein ziel,neu\"", {"0", "/mein ziel,neu"}},
    {"0 '/sagt \"ja\"'", {"0", "/sagt \"ja\""}},
    {"\"\" /ziel", {"", "/ziel"}},
    {"0 \"/offen bis zum Ende", {"0", "/offen bis zum Ende"}},
    {"", {}},
    {" , ", {}},
};

TEST(CommandLine, IsSplitAtSeparatorsOutsideQuotes) {
    for (const Case& c : cases) {
        EXPECT_EQ(install::splitCommandLine(c.line), c.arguments) << "command line: " << c.line;
    }
}

TEST(CommandLine, AMissingArgumentIsTheEmptyText) {
    const auto arguments = install::splitCommandLine("1");
    EXPECT_EQ(install::argumentAt(arguments, 0), "1");
    EXPECT_EQ(install::argumentAt(arguments, 1), "");
}

TEST(CommandLine, TheProgramArgumentsFormOneLine) {
    // The arguments are joined with a blank, so "0," and "/ziel" become "0, /ziel"; comma and
    // blank together still separate only once.
    char program[] = "quibinst", first[] = "0,", second[] = "/ziel";
    char* argv[] = {program, first, second, nullptr};
    EXPECT_EQ(install::joinArguments(3, argv), "0, /ziel");
    EXPECT_EQ(install::splitCommandLine(install::joinArguments(3, argv)), (std::vector<std::string>{"0", "/ziel"}));
}

}  // namespace
