// A line of a list put together in memory, numbers in printf's forms without printf,
// and handed on in one piece: the printed list and the list on the screen write
// one line per report, and this keeps their hundred thousand lines cheap.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/numbers.h"
#include "core/report.h"
#include "core/settings.h"
#include "lists/listrun.h"

struct LineText {
    char text[3 * fixedTextRoom] = {};
    std::size_t length = 0;

    std::string_view view() const { return {text, length}; }
    void add(std::string_view part) {
        part = part.substr(0, sizeof text - length);
        std::memcpy(text + length, part.data(), part.size());
        length += part.size();
    }
    // At most `width` characters of a field, up to its end ("%.<width>s").
    void addField(const char* field, std::size_t width) { add({field, strnlen(field, width)}); }
    void addBlanks(std::size_t count) {
        count = count < sizeof text - length ? count : sizeof text - length;
        std::memset(text + length, ' ', count);
        length += count;
    }
    // "%<width>.2f"; there is room for two of them in any line.
    void addAmount(double value, int width) { length += fixedText(text + length, value, width, 2); }
    // "%<width>d"
    void addWhole(long value, int width) { length += wholeText(text + length, value, width); }
};

// The columns both lists have for a listed report: its number ("%4i", or four
// blanks without report numbers), its total gross and VAT in the list's currency
// ("%8.2f %8.2f"), and the km driven after `gap` blanks ("%6d", or blanks without
// route and mileage).
inline void addNumberColumn(LineText& line, const TravelReport& listed) {
    if (settings.reportNumbers) line.addWhole(int(textToInteger(listed.number)), 4);
    else line.addBlanks(4);
}

inline void addTotalColumns(LineText& line, const TravelReport& listed) {
    line.addAmount(listedGross(listed), 8);
    line.add(" ");
    line.addAmount(listedVat(listed), 8);
}

inline void addKmColumn(LineText& line, const TravelReport& listed, std::size_t gap) {
    line.addBlanks(gap);
    if (settings.routeAndMileage) line.addWhole(wholeDrivenKm(listed), 6);
    else line.addBlanks(6);
}
