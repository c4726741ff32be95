// Numbers kept as text: the integer and decimal conversions that read a field the
// way the checks guarantee, and the "general conversion" with which totals are
// written (8 significant digits: 50 -> "50.", 0.05 -> "5.e-002").
#pragma once

#include <cstddef>
#include <string>

// Skips leading blanks, takes an optional sign and the digits up to the first other
// character. No digits give 0.
long textToInteger(const char* text);
// The same with one decimal point, a fraction and an optional exponent.
double textToDouble(const char* text);

// The classic general conversion with `digits` significant digits, the decimal
// point always kept, trailing zeros removed, a three-digit exponent. Plain notation
// for 0 and for magnitudes from 0.1 to below 10^(digits-1), exponential otherwise.
// Infinity and NaN are written as 0.
std::string formatGeneral(double value, int digits);
// The value written with formatGeneral and read back.
double reduceToDigits(double value, int digits);

// printf's "%<width>.<decimals>f" of the value, and "% <width>.<decimals>f" with
// blankBeforePlus, byte for byte, without printf: written at `out`, which has room
// for fixedTextRoom bytes; the length is returned. Up to 17 decimals.
inline constexpr std::size_t fixedTextRoom = 400;
std::size_t fixedText(char* out, double value, int width, int decimals, bool blankBeforePlus = false);
// printf's "%<width>d" of the value the same way (room for 32 bytes).
std::size_t wholeText(char* out, long value, int width);
