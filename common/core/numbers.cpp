// Numbers kept as text: reading a field the way the old C run-time's atol and atof
// did (and nothing more: no "inf", no hexadecimal, no locale), and writing a double
// in the general conversion of the annual file.
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLeadingBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Skips the leading blanks and the sign; true when the number is negative.
bool skipBlanksAndSign(const char*& text) {
    while (isLeadingBlank(*text)) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    return negative;
}

// The end of the longest prefix that reads as digits [. digits] [e [sign] digits];
// `text` itself when there is no digit in front of the exponent.
const char* endOfDecimal(const char* text) {
    const char* end = text;
    bool digitSeen = false;
    for (; isDigit(*end); ++end) digitSeen = true;
    if (*end == '.')
        for (++end; isDigit(*end); ++end) digitSeen = true;
    if (!digitSeen) return text;
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (isDigit(*exponent)) {
            while (isDigit(*exponent)) ++exponent;
            end = exponent;
        }
    }
    return end;
}

// The amounts and rates of a record: digits with at most one point, no exponent and
// at most 15 digits in all, read in one pass. Those digits as a whole number and
// the power of ten of the decimals are both exact in a double, so their one
// division is the correctly rounded value, the very one the full conversion gives,
// at a fraction of its cost. False (and nothing read) for any other text, one
// without a digit among them.
bool readShortDecimal(const char* text, double& value) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int maxDigits = 15;
    long long digits = 0;
    int count = 0, decimals = 0;
    const char* c = text;
    for (; isDigit(*c) && count <= maxDigits; ++c, ++count) digits = digits * 10 + (*c - '0');
    if (*c == '.')
        for (++c; isDigit(*c) && count <= maxDigits; ++c, ++count, ++decimals) digits = digits * 10 + (*c - '0');
    if (count == 0 || count > maxDigits || *c == 'e' || *c == 'E') return false;
    value = double(digits) / powersOfTen[decimals];
    return true;
}

// Removes the zeros at the end of the fraction of a text that has a decimal point;
// the point itself stays.
void removeTrailingZeros(std::string& text) {
    while (!text.empty() && text.back() == '0') text.pop_back();
}

}  // namespace

long textToInteger(const char* text) {
    const bool negative = skipBlanksAndSign(text);
    long value = 0;
    for (; isDigit(*text); ++text) {
        const int digit = *text - '0';
        // Saturates instead of overflowing: a damaged field must not be undefined.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

double textToDouble(const char* text) {
    const bool negative = skipBlanksAndSign(text);
    double value = 0.0;
    if (!readShortDecimal(text, value)) {
        const char* end = endOfDecimal(text);
        if (end == text) return 0.0;
        // A text beyond the range of a double (only a damaged file has one) reads as 0.
        if (std::from_chars(text, end, value).ec != std::errc()) return 0.0;
    }
    return negative ? -value : value;
}

std::string formatGeneral(double value, int digits) {
    // More digits than a double holds would only show its binary noise.
    digits = digits < 1 ? 1 : digits > 17 ? 17 : digits;
    // No text of the file form stands for infinity or NaN (the decimal conversion
    // would read none of them): the overflowing amounts of a damaged record are
    // written as 0.
    if (value == 0.0 || !std::isfinite(value)) value = 0.0;  // no "-0." either
    char buffer[400];
    // The exponent of the value rounded to `digits` significant digits.
    std::snprintf(buffer, sizeof buffer, "%#.*e", digits - 1, value);
    char* exponentMark = std::strchr(buffer, 'e');
    const int exponent = std::atoi(exponentMark + 1);
    // Plain notation from 0.1 up to below 10 000 000 for 8 digits (10^(digits-1)).
    const double magnitude = std::fabs(value);
    if (value == 0.0 || (magnitude >= 0.1 && magnitude < std::pow(10.0, digits - 1))) {
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        std::snprintf(buffer, sizeof buffer, "%#.*f", decimals, value);
        std::string plain = buffer;
        removeTrailingZeros(plain);
        return plain;
    }
    std::string mantissa(buffer, exponentMark);
    removeTrailingZeros(mantissa);
    std::snprintf(buffer, sizeof buffer, "e%c%03d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return mantissa + buffer;
}

double reduceToDigits(double value, int digits) { return textToDouble(formatGeneral(value, digits).c_str()); }
