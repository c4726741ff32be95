// The integer and decimal conversions of field texts and the general conversion of
// the totals in the annual file.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace {

// Converts texts to numbers and numbers to texts, and compares the results with fixed expectations
// or with the standard library. The reading side, textToInteger and textToDouble, is held to case
// tables and to std::from_chars. The writing side, fixedText and wholeText, is held to snprintf.
// formatGeneral and reduceToDigits are tied together by the round trip: a value written with some
// digits and read back must equal the reduced value. The larger comparisons draw on one repeatable
// sample of doubles, and the tests share no state, so they can run in any order.
struct IntegerCase {
    const char* text;
    long value;
};

TEST(NumbersTest, IntegerConversionReadsLeadingDigits) {
    // After blanks and a sign, reading stops at the first character that is no digit, so "12a3"
    // gives 12 and "1 2" gives 1. A text without digits gives 0, and one too large for a long
    // stops at LONG_MAX instead of wrapping.
    const IntegerCase cases[] = {
        {"17", 17},  {"  42  ", 42}, {"-12", -12}, {"+7", 7},     {"12a3", 12},
        {"1 2", 1},  {"", 0},        {"   ", 0},   {"abc", 0},    {"-", 0},
        {"0017", 17}, {"2079", 2079}, {"99999999999999999999999", LONG_MAX},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(textToInteger(c.text), c.value) << '"' << c.text << '"';
}

struct DecimalCase {
    const char* text;
    double value;
};

TEST(NumbersTest, DecimalConversionReadsPointFractionAndExponent) {
    // "5.e-002" is what formatGeneral writes for 0.05, so an exponent straight after the point
    // must be read. An exponent without digits is ignored ("2e" is 2), and a value beyond the
    // range of a double gives 0, not infinity.
    const DecimalCase cases[] = {
        {"88.5", 88.5},     {" 1234.50 ", 1234.5}, {"-12.5", -12.5}, {"12.", 12.0},
        {".5", 0.5},        {"-", 0.0},            {"", 0.0},        {"0.", 0.0},
        {"5.e-002", 0.05},  {"1.2345678e+007", 12345678.0},          {"3E2", 300.0},
        {"2e", 2.0},        {"7e+", 7.0},          {"12,5", 12.0},   {"inf", 0.0},
        {"nan", 0.0},       {"0x10", 0.0},         {"1e999", 0.0},   {"46.00", 46.0},
    };
    for (const DecimalCase& c : cases) EXPECT_EQ(textToDouble(c.text), c.value) << '"' << c.text << '"';
}

struct GeneralCase {
    double value;
    const char* text;
};

// Short decimals take a quicker way than long ones and those with an exponent: both
// must give the double of the full decimal conversion, bit for bit.
TEST(NumbersTest, ShortDecimalsReadAsTheFullConversionReadsThem) {
    // The list straddles 15 digits: 123456789012345 has 15 and 1234567890123456 has 16. The last
    // entry is 2 to the power 53 plus 1, which no double holds, so it must round to
    // 9007199254740992.
    const char* texts[] = {"0.1", "0.3", "12.345", "2.675", "1.005", "999999999999999", "99999999999999.9",
                           "0.000000000000001", "123456789012345", "1234567890123456", "4.35", "0.52",
                           "000000000000000012.5", "7.", ".07", "9007199254740993"};
    for (const char* text : texts) {
        double full = 0.0;
        std::from_chars(text, text + std::strlen(text), full);
        EXPECT_EQ(textToDouble(text), full) << text;
    }
    // The step of 7 shares no factor with 100, so every pair of cent digits comes up. The
    // remainder of a negative number is negative, hence std::abs: -1237 becomes "-12" and "37",
    // joined as "-12.37".
    for (int cents = -100000; cents <= 100000; cents += 7) {
        const std::string text = std::to_string(cents / 100) + "." + std::to_string(std::abs(cents % 100) / 10) +
                                 std::to_string(std::abs(cents % 100) % 10);
        double full = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), full);
        EXPECT_EQ(textToDouble(text.c_str()), full) << text;
    }
}

TEST(NumbersTest, GeneralConversionKeepsThePointAndWritesThreeExponentDigits) {
    // With eight digits, plain notation runs from 0.1 to just below 10 000 000. Trailing zeros go
    // but the point stays, and a negative zero loses its sign.
    const GeneralCase cases[] = {
        {0.0, "0."},
        {-0.0, "0."},
        {50.0, "50."},
        {88.5, "88.5"},
        {123.45, "123.45"},
        {0.05, "5.e-002"},
        {-0.05, "-5.e-002"},
        {0.1, "0.1"},                       // the smallest magnitude written plainly
        {0.099, "9.9e-002"},                // C's %g would still write 0.099
        {9999999.0, "9999999."},
        {10000000.0, "1.e+007"},            // plain notation ends below 10 000 000
        {12345678.0, "1.2345678e+007"},     // C's %g would write 12345678
        {123456789.0, "1.2345679e+008"},
        {1.0 / 3.0, "0.33333333"},
        {2.0 / 3.0, "0.66666667"},
        {1234.5678901, "1234.5679"},
        {-59.0, "-59."},
        {1e-300, "1.e-300"},
    };
    for (const GeneralCase& c : cases) EXPECT_EQ(formatGeneral(c.value, 8), c.text) << c.value;
}

TEST(NumbersTest, GeneralConversionWritesNoInfinityOrNaN) {
    // Only the overflowing amounts of a damaged record get here; the decimal
    // conversion could not read them back.
    EXPECT_EQ(formatGeneral(HUGE_VAL, 8), "0.");
    EXPECT_EQ(formatGeneral(-HUGE_VAL, 8), "0.");
    EXPECT_EQ(formatGeneral(std::nan(""), 8), "0.");
    EXPECT_EQ(reduceToDigits(-HUGE_VAL, 5), 0.0);
}

TEST(NumbersTest, GeneralConversionWithFewerDigits) {
    EXPECT_EQ(formatGeneral(19.125, 5), "19.125");
    EXPECT_EQ(formatGeneral(7.123456, 5), "7.1235");
    // The upper end of plain notation moves with the number of digits: with one digit 16.0 already
    // takes an exponent and rounds to 2.e+001, while 0.5 stays plain.
    EXPECT_EQ(formatGeneral(16.0, 1), "2.e+001");
    EXPECT_EQ(formatGeneral(0.5, 1), "0.5");
}

// This holds because no total here needs more than eight significant digits; 12345678.0 uses all
// eight and travels as "1.2345678e+007".
TEST(NumbersTest, WrittenTotalsReadBackToTheSameDouble) {
    for (double total : {0.0, 88.5, 50.0, 0.05, 123.45, 1234.56, -25.5, 12345678.0})
        EXPECT_EQ(textToDouble(formatGeneral(total, 8).c_str()), total) << total;
}

// Values of every kind the amounts take: cents, ties of the rounding, tiny and huge
// magnitudes, both signs, and values drawn from the whole range of a double.
std::vector<double> sampleValues() {
    // 0.125 and 2.5 are exact in binary and so real ties, while 2.675 is stored slightly below its
    // decimal value and must round down at two decimals.
    std::vector<double> values = {0.0, -0.0, 0.005, 0.015, 0.125, -0.125, 2.675, 1.005, 99999.995, 0.5, 2.5, 3.5,
                                  12.5, 1234.5, -7.25, 1e16 + 2, 9.999999995, 99999999.5, 4503599627370495.5,
                                  1e-300, 1e22, 1.7976931348623157e308, -9999999.995, 12345678.9,
                                  HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")};
    // The fixed start makes every run draw the same values. It must not be 0, because the shifts
    // and exclusive ors below would then yield 0 forever.
    std::uint64_t state = 88172645463325252u;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        // The cast to a signed type comes before the subtraction, which would otherwise wrap below
        // zero. A remainder of 1000012345 gives 12345 and so 123.45; the range is ten million
        // either way.
        const double cents = double(std::int64_t(state % 2000000001) - 1000000000) / 100.0;
        values.push_back(i % 4 == 0 ? cents : i % 4 == 1 ? cents / 8.0 : i % 4 == 2 ? cents * 1.07 : [&] {
            double any;
            // Copying the bytes reinterprets the bits without breaking the aliasing rules, and can
            // yield any pattern, NaN and infinity included.
            std::memcpy(&any, &state, sizeof any);
            return any;
        }());
    }
    return values;
}

TEST(NumbersTest, FixedTextIsPrintfsText) {
    const struct {
        const char* format;
        int width, decimals;
        // Corresponds to the space flag of printf: 3.5 under "% .1f" becomes " 3.5", while a
        // negative value has its minus there.
        bool blankBeforePlus;
    } forms[] = {{"%8.2f", 8, 2, false}, {"%5.2f", 5, 2, false}, {"% 9.2f", 9, 2, true},
                 {"%6.0f", 6, 0, false}, {"%.3f", 0, 3, false}, {"% .1f", 0, 1, true}};
    for (const double value : sampleValues())
        for (const auto& form : forms) {
            char expected[fixedTextRoom], text[fixedTextRoom];
            std::snprintf(expected, sizeof expected, form.format, value);
            // The text is taken by its returned length, so the comparison does not rely on a
            // terminator.
            const std::size_t length = fixedText(text, value, form.width, form.decimals, form.blankBeforePlus);
            ASSERT_EQ(std::string(text, length), expected) << form.format << " " << value;
        }
}

TEST(NumbersTest, WholeTextIsPrintfsText) {
    for (const long value : {0L, 7L, -7L, 42L, 9999L, 10000L, -99999L, 1234567L, LONG_MAX, LONG_MIN})
        for (const int width : {0, 4, 6}) {
            char expected[64], text[32];
            // The width is a minimum: -99999 at width 4 keeps all six characters.
            std::snprintf(expected, sizeof expected, "%*ld", width, value);
            EXPECT_EQ(std::string(text, wholeText(text, value, width)), expected) << value;
        }
}

// The reduction is the general conversion written and read back, for every number
// of digits.
TEST(NumbersTest, ReducingIsTheGeneralConversionReadBack) {
    // The sample holds NaN, which equals nothing, itself included. The comparison can therefore
    // pass only if both sides turn it into an ordinary number.
    for (const double value : sampleValues())
        for (int digits = 1; digits <= 17; ++digits)
            ASSERT_EQ(reduceToDigits(value, digits), textToDouble(formatGeneral(value, digits).c_str()))
                << value << " " << digits;
}

TEST(NumbersTest, ReducingKeepsTheSignificantDigits) {
    EXPECT_EQ(reduceToDigits(2.0 / 3.0, 8), 0.66666667);
    EXPECT_EQ(reduceToDigits(107.0 * 25.7 * 0.01, 8), 27.499);
    EXPECT_EQ(reduceToDigits(7.123456, 5), 7.1235);
    EXPECT_EQ(reduceToDigits(0.05, 8), 0.05);
}

}  // namespace
