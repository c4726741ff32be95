// Number texts rounded exactly as the printout's printf rounds.
#include "export/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

std::string withMark(std::string text, char decimalMark) {
    for (char& c : text)
        if (c == '.') c = decimalMark;
    return text;
}

// The cents of a value whose product with 100 lies clearly away from a half cent:
// the product's rounding error (below 2^-52 of it) cannot then carry it over a
// half cent, so they are the cents printf rounds to. False for any other value.
bool clearCents(double value, long long& cents) {
    constexpr double largest = 1e15, margin = 1e-15;
    const double scaled = value * 100.0;
    if (!(std::fabs(scaled) < largest)) return false;
    const double nearest = std::round(scaled);
    if (0.5 - std::fabs(scaled - nearest) <= std::fabs(scaled) * margin) return false;
    cents = static_cast<long long>(nearest);
    return true;
}

// Two decimals, rounded as printf's "%.2f" rounds: from the cents where they are
// clear, otherwise by to_chars with a precision, defined to give printf's text.
std::string printed(double value) {
    long long cents = 0;
    if (clearCents(value, cents)) return centsText(cents, '.');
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
    long long clear = 0;
    if (clearCents(value, clear)) return clear;
    const std::string text = printed(value);
    const std::size_t point = text.find('.');
    const long long whole = std::llabs(std::atoll(text.substr(0, point).c_str()));
    const long long cents = whole * 100 + std::atoll(text.substr(point + 1).c_str());
    return text[0] == '-' ? -cents : cents;
}

std::string centsText(long long cents, char decimalMark) {
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : cents;
    char buffer[32];
    char* end = buffer;
    if (cents < 0) *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, magnitude / 100).ptr;
    *end++ = decimalMark;
    *end++ = char('0' + magnitude / 10 % 10);
    *end++ = char('0' + magnitude % 10);
    return std::string(buffer, end);
}
