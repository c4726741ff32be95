// Number texts rounded exactly as the printout's printf rounds.
#include "export/numbertext.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

std::string withMark(std::string text, char decimalMark) {
    for (char& c : text)
        if (c == '.') c = decimalMark;
    return text;
}

// Two decimals, rounded as printf's "%.2f" rounds (to_chars with a precision is
// defined to give printf's text, and is many times faster).
std::string printed(double value) {
    char buffer[400];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, end.ptr);
    // A negative amount that rounds to zero is no negative number.
    if (text == "-0.00") text.erase(0, 1);
    return text;
}

}  // namespace

std::string amountText(double value, char decimalMark) { return withMark(printed(value), decimalMark); }

std::string rateText(double value, char decimalMark) {
    std::string text = printed(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return withMark(text, decimalMark);
}

long long amountCents(double value) {
    const std::string text = printed(value);
    const std::size_t point = text.find('.');
    const long long whole = std::llabs(std::atoll(text.substr(0, point).c_str()));
    const long long cents = whole * 100 + std::atoll(text.substr(point + 1).c_str());
    return text[0] == '-' ? -cents : cents;
}

std::string centsText(long long cents, char decimalMark) {
    char buffer[32];
    const long long magnitude = cents < 0 ? -cents : cents;
    std::snprintf(buffer, sizeof buffer, "%s%lld%c%02lld", cents < 0 ? "-" : "", magnitude / 100, decimalMark,
                  magnitude % 100);
    return buffer;
}
