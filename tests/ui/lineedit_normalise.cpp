// The text normaliser of the printer code texts.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/lineedit.h"
#include "tests/support/support.h"

using testing_support::toCp437;
using testing_support::toUtf8;

namespace {

// Short texts are normalised in place under combinations of flags and compared in UTF-8, after a
// detour through code page 437, the form in which the normaliser gets them.
struct NormaliseCase {
    const char* text;
    int flags;
    const char* expected;
};

}  // namespace

TEST(NormaliseText, FlagsAsTheSettingsEditorAndOthersUseThem) {
    using namespace normalise;
    // An opening quote without its partner protects the text to the end, so "'open  " keeps its
    // trailing blanks. A tab counts as a blank when runs are folded and as a control when controls
    // are removed. The control case is split into several literals because a hex escape takes in
    // following hex digits: "\x01b" would be one character.
    const NormaliseCase cases[] = {
        {"  27   69  ", foldBlankRuns | removeTrailingBlanks, " 27 69"},
        {"27 69", foldBlankRuns | removeTrailingBlanks, "27 69"},
        {"", foldBlankRuns | removeTrailingBlanks, ""},
        {"     ", foldBlankRuns | removeTrailingBlanks, ""},
        {" a  b ", removeAllBlanks, "ab"},
        {" a  b ", removeAllBlanks | foldBlankRuns, "ab"},
        {"   a  b ", removeLeadingBlanks, "a  b "},
        {"   a  b ", removeLeadingBlanks | foldBlankRuns | removeTrailingBlanks, "a b"},
        {"a \t b", foldBlankRuns, "a b"},
        {"Abc Def", toUpper, "ABC DEF"},
        {"Abc Def", toLower, "abc def"},
        {"a\x01" "b\x7f" "c", removeControls, "abc"},
        {"a\tb", removeControls, "ab"},
        {"x  'a  b'  \"c  d\"  y", foldBlankRuns | keepQuoted, "x 'a  b' \"c  d\" y"},
        {"say 'hi  '", keepQuoted | removeTrailingBlanks | toUpper, "SAY 'hi  '"},
        {"'open  ", keepQuoted | removeTrailingBlanks, "'open  "},
        {"äa", toUpper, "äA"},  // code page 437 letters stay as they are
    };
    for (const NormaliseCase& c : cases) {
        // Must hold the converted text and its terminating zero, so a case may have at most 63
        // characters.
        char text[64];
        std::strcpy(text, toCp437(c.text).c_str());
        normaliseText(text, c.flags);
        EXPECT_EQ(toUtf8(text), c.expected) << "flags " << c.flags << " on [" << c.text << "]";
    }
}
