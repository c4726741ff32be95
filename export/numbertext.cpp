// Number texts rounded exactly as the printout's printf rounds.
#include "export/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Room for any double in the fixed form with two decimals.
constexpr std::size_t printedSize = 400;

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

// Writes the cents as an amount text at `out`; returns its end.
char* writeCents(char* out, long long cents, char decimalMark) {
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : cents;
    if (cents < 0) *out++ = '-';
    out = std::to_chars(out, out + 24, magnitude / 100).ptr;
    *out++ = decimalMark;
    *out++ = char('0' + magnitude / 10 % 10);
    *out++ = char('0' + magnitude % 10);
    return out;
}

// Writes the value with two decimals, rounded as printf's "%.2f" rounds, at `out`
// (room for printedSize bytes); returns its end. From the cents where they are
// clear, otherwise by to_chars with a precision, defined to give printf's text.
char* writePrinted(char* out, double value, char decimalMark) {
    long long cents = 0;
    if (clearCents(value, cents)) return writeCents(out, cents, decimalMark);
    char* end = std::to_chars(out, out + printedSize, value, std::chars_format::fixed, 2).ptr;
    // A negative amount that rounds to zero is no negative number.
    if (std::string_view(out, std::size_t(end - out)) == "-0.00") {
        std::memmove(out, out + 1, 4);
        --end;
    }
    end[-3] = decimalMark;
    return end;
}

}  // namespace

void appendAmount(std::string& out, double value, char decimalMark) {
    char text[printedSize];
    out.append(text, writePrinted(text, value, decimalMark));
}

void appendRate(std::string& out, double value, char decimalMark) {
    char text[printedSize];
    char* end = writePrinted(text, value, decimalMark);
    while (end[-1] == '0') --end;
    if (end[-1] == decimalMark) --end;
    out.append(text, end);
}

std::string amountText(double value, char decimalMark) {
    std::string text;
    appendAmount(text, value, decimalMark);
    return text;
}

std::string rateText(double value, char decimalMark) {
    std::string text;
    appendRate(text, value, decimalMark);
    return text;
}

long long amountCents(double value) {
    long long clear = 0;
    if (clearCents(value, clear)) return clear;
    const std::string text = amountText(value, '.');
    const std::size_t point = text.find('.');
    const long long whole = std::llabs(std::atoll(text.substr(0, point).c_str()));
    const long long cents = whole * 100 + std::atoll(text.substr(point + 1).c_str());
    return text[0] == '-' ? -cents : cents;
}

std::string centsText(long long cents, char decimalMark) {
    std::string text;
    appendCents(text, cents, decimalMark);
    return text;
}

void appendCents(std::string& out, long long cents, char decimalMark) {
    char text[32];
    out.append(text, writeCents(text, cents, decimalMark));
}
