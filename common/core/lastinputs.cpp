// quib.zwi, the inputs of the last new report: what F3 offers and where the report
// numbering goes on. A route stretch or an expense row that the new report leaves
// blank keeps what was remembered for it, so the file holds, row by row, the last
// values that were actually used.
#include "core/report.h"

#include <cstring>
#include <span>

#include "core/fieldtext.h"
#include "core/recordform.h"
#include "core/settings.h"
#include "files/dosfile.h"

namespace {

// Calls field(buffer, terminator) for every field of quib.zwi in file order. The
// empty field in front of the overnight answer is `unused`.
template <class Field>
void forEachLastInputsField(LastInputs& inputs, std::span<char> unused, Field field) {
    field(inputs.year, lineEnd);
    field(inputs.returnDate, fieldSeparator);
    field(inputs.number, lineEnd);
    field(inputs.travellerName, fieldSeparator);
    field(inputs.department, lineEnd);
    field(inputs.destination, lineEnd);
    field(inputs.purpose, lineEnd);
    for (auto& country : inputs.country) field(country, lineEnd);
    for (int i = 0; i < stretchCount; ++i) {
        field(inputs.breakfasts[i], fieldSeparator);
        field(inputs.mainMeals[i], fieldSeparator);
    }
    field(inputs.departureTime, fieldSeparator);
    field(inputs.returnTime, lineEnd);
    forEachExpenseField(inputs.expenses, field);
    field(inputs.kmAtReturn, fieldSeparator);
    field(inputs.kmRate, fieldSeparator);
    field(inputs.kmVatRate, lineEnd);
    field(unused, fieldSeparator);
    field(inputs.overnightAllowance, recordTerminator);
}

template <std::size_t N>
void copyText(char (&to)[N], const char (&from)[N]) {
    std::memcpy(to, from, N);
    to[N - 1] = '\0';
}

// The inputs of the current report, with the blank stretches and expense rows
// taken from the previous memory.
LastInputs mergedWithPrevious(const LastInputs& previous) {
    LastInputs next;
    copyText(next.year, report.year);
    copyText(next.returnDate, report.returnDate);
    copyText(next.number, report.number);
    copyText(next.travellerName, report.travellerName);
    copyText(next.department, report.department);
    copyText(next.destination, report.destination);
    copyText(next.purpose, report.purpose);
    for (int i = 0; i < stretchCount; ++i) {
        const bool keepPrevious = i > 0 && isBlankText(report.stretches[i].country);
        copyText(next.country[i], keepPrevious ? previous.country[i] : report.stretches[i].country);
        copyText(next.breakfasts[i], keepPrevious ? previous.breakfasts[i] : report.stretches[i].breakfasts);
        copyText(next.mainMeals[i], keepPrevious ? previous.mainMeals[i] : report.stretches[i].mainMeals);
    }
    copyText(next.departureTime, report.departureTime);
    copyText(next.returnTime, report.returnTime);
    for (int row = 0; row < expenseRowCount; ++row)
        next.expenses[row] = isBlankText(report.expenses[row].expenseText) ? previous.expenses[row] : report.expenses[row];
    copyText(next.kmAtReturn, report.kmAtReturn);
    copyText(next.kmRate, report.kmRate);
    copyText(next.kmVatRate, report.kmVatRate);
    copyText(next.overnightAllowance, report.overnightAllowance);
    return next;
}

std::string formatLastInputs(LastInputs& inputs) {
    std::string text;
    text.reserve(2048);
    char unused[1] = {};
    forEachLastInputsField(inputs, unused, [&text](std::span<const char> field, char terminator) {
        appendField(text, field, terminator);
    });
    return text;
}

}  // namespace

void writeLastInputs() {
    LastInputs next = mergedWithPrevious(lastInputs);
    const std::string text = formatLastInputs(next);
    // A crash leaves either the old memory or the new one, never half of it.
    replaceDataFile("zwi", "zwn", text);
    lastInputs = next;
}

void readLastInputs() {
    lastInputs = LastInputs{};
    if (openDataFile("zwi", "r", OnFailure::returnIt, 0) != 0) return;
    // All fields, the overnight answer at the very end included: F3 offers it too.
    char unused[2] = {};
    forEachLastInputsField(lastInputs, unused, [](std::span<char> field, char) { readField(field); });
    closeDataFile(0);
}
