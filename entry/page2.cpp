// Page 2 of a report, "Weitere Ausgaben": up to 20 expense lines, each a text, a
// gross amount in the currency of the report's rules (typed in a foreign currency
// when a rate is in force) and the VAT rate it contains. The entry flow calls
// page2Step once per field; the shared field counter runs from 35 (text of line 1)
// to 94 (VAT rate of line 20).
#include <cstdio>
#include <string>
#include <string_view>

#include "ui/abort.h"
#include "console/cp437.h"
#include "core/allowances.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/settings.h"
#include "entry/expenses.h"
#include "entry/pages.h"
#include "entry/state.h"
#include "ui/help.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"
#include "ui/validate.h"

namespace {

enum class FieldKind { text, amount, vatRate };

struct ExpenseField {
    int line;  // 0 - 19
    FieldKind kind;
    int row, column, width;
};

constexpr int helpBase = 400;
constexpr double largestAmount = 9999.99;
constexpr double vatRateLimit = 50.0;

ExpenseField currentField() {
    static constexpr int columns[] = {textColumn, amountColumn, vatRateColumn};
    static constexpr int widths[] = {textWidth, amountWidth, vatRateWidth};
    const int offset = entry.fieldCounter - firstExpenseField;
    const int kind = offset % 3;
    return {offset / 3, FieldKind(kind), expenseRow(offset / 3), columns[kind], widths[kind]};
}

// The value as decimal text of at most `digits` significant digits; fewer where
// the field would not hold it (only far-out values, which then take an exponent).
template <std::size_t N>
void formatSignificant(double value, int digits, char (&text)[N]) {
    value += 0.0;  // a negative zero becomes 0
    while (digits > 1 && std::snprintf(text, N, "%.*g", digits, value) >= int(N)) --digits;
    if (digits == 1) std::snprintf(text, N, "%.1g", value);
}

// The receipt number "(n)" at the right end of the text field; it becomes part
// of the text the user edits. Not in edit mode: a stored text has its number.
void writeReceiptNumber(const ExpenseField& field) {
    if (!settings.receiptNumbers || messageState.editModeIndicator != 0) return;
    const int number = field.line + 1;
    const int column = number < 10 ? 29 : 28;
    putFormatted(field.row, column, colours.menu, "(%d)", number);
}

// The rate a receipt of a trip at home is proposed with: the rule set's, or the
// settings' where the set has none.
std::string_view proposedVatRate() {
    const std::string_view ofRules = rulesOf(currentReport).proposedVatRate;
    return ofRules.empty() ? fieldText(settings.defaultVatRate) : ofRules;
}

void prepareField(const ExpenseField& field) {
    switch (field.kind) {
    case FieldKind::text:
        if (entry.fieldCounter == firstExpenseField)
            putText(23, 2, "Mit CURSOR AUF zurück zu Seite 1"_cp, colours.prompt);
        writeReceiptNumber(field);
        break;
    case FieldKind::amount:
        if (!entry.foreignTrip || entry.lastEnterFailed) break;
        putText(23, 2, "Zur Eingabe Umrechnungskurs mit TAB"_cp, colours.prompt);
        if (!exchangeRateIsOne()) {
            showForeignCurrencyMark(field.row);
            showRateLine();
        }
        break;
    case FieldKind::vatRate:
        if (!entry.foreignTrip && readScreenChar(field.row, field.column) == ' ') putText(field.row, field.column,
                                                                                          proposedVatRate(), colours.text);
        break;
    }
}

// F3: the inputs of the same line of the last saved report, for editing.
void recallLastInput(const ExpenseField& field) {
    const ExpenseRow& last = lastInputs.expenses[field.line];
    std::string_view recalled = fieldText(last.expenseText);
    if (field.kind == FieldKind::amount) recalled = fieldText(last.grossAmount);
    if (field.kind == FieldKind::vatRate) recalled = fieldText(last.expenseVatRate);
    if (field.kind != FieldKind::text) blankCells(field.row, field.column, field.width, colours.menu);
    putText(field.row, field.column, recalled, colours.menu);
}

void goBack(const ExpenseField& field) {
    paintAttribute(field.row, field.column, field.width, colours.input);
    clearPromptLine();
    if (entry.fieldCounter == firstExpenseField) {
        entry.page = 1;
        entry.showStored = 1;
    } else {
        --entry.fieldCounter;
    }
}

// The accepted text in the field, and on to the next field.
void advance(const ExpenseField& field, std::string_view shown) {
    putText(field.row, field.column, shown, colours.input);
    ++entry.fieldCounter;
}

int mentionsOvernightStay(std::string_view text) {
    for (std::string_view word : {"Hotel"_cp, "Übernacht"_cp, "hotel"_cp, "übernacht"_cp})
        if (text.find(word) != std::string_view::npos) return 1;
    return 0;
}

// The two-line refusal box; like a message it goes when the next field input ends.
void refuseWithBox(std::string_view firstLine, std::string_view secondLine) {
    drawNotice({.row = 20, .column = 35, .width = 37, .colour = colours.message,
                .saveBuffer = 1, .tone = shortErrorTone},
               {{21, 37, firstLine}, {22, 37, secondLine}});
    messageState.messageShown = 1;
}

// An empty text ends the list at this line: it and all below are emptied.
void endExpenseList(int line) {
    for (int rest = line; rest < expenseRowCount; ++rest) {
        blankCells(expenseRow(rest), 0, 80, colours.text);
        ExpenseRow& expense = currentReport.expenses[rest];
        fillWithBlanks(expense.expenseText);
        fillWithBlanks(expense.grossAmount);
        fillWithBlanks(expense.expenseVatRate);
    }
    entry.fieldCounter = totalsField;
}

int acceptText(const ExpenseField& field, const TripFigures& trip) {
    const std::string_view text(lineEdit.inputBuffer);
    if (currentReport.overnightAllowance[0] == 'j' && mentionsOvernightStay(text)) {
        refuseWithBox("Übernachtungskosten und -pauschale"_cp, "sind nicht gleichzeitig möglich"_cp);
        return 0;
    }
    const int oneDay = currentReport.oneDayTrip[0] == 'j' || trip.returnDay == trip.startDay[0];
    if (oneDay && mentionsOvernightStay(text)) {
        refuseWithBox("Übernachtungskosten sind bei einer"_cp, "eintägigen Reise nicht möglich"_cp);
        return 0;
    }
    // Only the receipt number is left when nothing was typed in front of it.
    if (isBlankText(lineEdit.inputBuffer) || text.front() == '(') {
        endExpenseList(field.line);
        return 1;
    }
    storeText(currentReport.expenses[field.line].expenseText, text);
    advance(field, text);
    return 1;
}

// The amount typed times the rate in force, in DM.
int acceptAmount(const ExpenseField& field) {
    clearPromptLine();
    if (validateDecimal(lineEdit.inputBuffer, Sign::negativeAllowed, MessagePlace::bottom)) return 0;
    char stored[amountWidth + 1];
    formatSignificant(textToDouble(lineEdit.inputBuffer) * textToDouble(entry.exchangeRate), 7, stored);
    const double amount = textToDouble(stored);
    char shown[inputBufferSize];
    // Only amounts of -10000 and below are too wide for two decimals in the field.
    if (std::snprintf(shown, sizeof shown, "%-8.2f", amount) > amountWidth)
        std::snprintf(shown, sizeof shown, "%-8s", stored);
    blankForeignCurrencyMark(field.row);
    clearRow22();
    if (amount > largestAmount) {
        const std::string currency(currencyOf(currentReport));
        char message[64];
        std::snprintf(message, sizeof message, "Nur Ausgaben kleiner als 9999.99 %s möglich"_cp.data(),
                      currency.c_str());
        showMessage(message, MessagePlace::bottom);
        return 0;
    }
    storeText(currentReport.expenses[field.line].grossAmount, stored);
    advance(field, shown);
    return 1;
}

int acceptVatRate(const ExpenseField& field) {
    if (validateDecimal(lineEdit.inputBuffer, Sign::positiveOnly, MessagePlace::bottom)) return 0;
    char stored[vatRateWidth + 1];
    formatSignificant(textToDouble(lineEdit.inputBuffer), 6, stored);
    const double rate = textToDouble(stored);
    if (rate >= vatRateLimit) {
        showMessage("Nur Mw.-Steuersätze kleiner als 50% möglich"_cp, MessagePlace::bottom);
        return 0;
    }
    char shown[inputBufferSize];
    std::snprintf(shown, sizeof shown, "%-6.2f", rate);
    storeText(currentReport.expenses[field.line].expenseVatRate, stored);
    advance(field, shown);
    return 1;
}

void acceptField(const ExpenseField& field, const TripFigures& trip) {
    int accepted = 0;
    switch (field.kind) {
    case FieldKind::text: accepted = acceptText(field, trip); break;
    case FieldKind::amount: accepted = acceptAmount(field); break;
    case FieldKind::vatRate: accepted = acceptVatRate(field); break;
    }
    entry.lastEnterFailed = !accepted;
}

}  // namespace

void drawPage2() {
    clearTitleBar();
    putText(1, 2, "Weitere Ausgaben"_cp, colours.title);
    // Each name ends over the last digit of its amounts on the totals screen.
    const std::string currency(currencyOf(currentReport));
    putTextEndingAt(1, 42, "brutto " + currency, colours.title);
    putTextEndingAt(1, 54, "netto " + currency, colours.title);
    putTextEndingAt(1, 66, "MwSt. " + currency, colours.title);
    putText(1, 71, "MwSt-S. %"_cp, colours.title);
    clearTextArea();
    clearPromptLine();
    entry.lastEnterFailed = 0;
}

void computeForeignTrip() {
    entry.foreignTrip = 0;
    for (const Stretch& stretch : currentReport.stretches) {
        std::string_view country = fieldText(stretch.country);
        while (!country.empty() && country.back() == ' ') country.remove_suffix(1);
        if (!country.empty() && country != "Inland") entry.foreignTrip = 1;
    }
}

void showStoredExpenses() {
    for (int line = 0; line < expenseRowCount; ++line) {
        const ExpenseRow& expense = currentReport.expenses[line];
        const int row = expenseRow(line);
        blankCells(row, 0, 80, colours.text);
        putText(row, textColumn, fieldText(expense.expenseText), colours.input);
        putText(row, amountColumn, fieldText(expense.grossAmount), colours.input);
        putText(row, vatRateColumn, fieldText(expense.expenseVatRate), colours.input);
    }
}

void page2Step(const ReportFigures& figures) {
    clearBottomLine();
    const ExpenseField field = currentField();
    prepareField(field);
    const int ending = inputField(field.row, field.column, field.width);
    if (entry.fieldCounter == firstExpenseField) clearPromptLine();
    switch (ending) {
    case fieldKey::escape:
        offerAbort();
        break;
    case fieldKey::f1: showHelpPage(helpBase + entry.fieldCounter, rulesOf(currentReport).helpMark); break;
    case fieldKey::f3: recallLastInput(field); break;
    case fieldKey::tab:
        if (field.kind == FieldKind::amount && entry.foreignTrip) {
            showRateLine();
            runRateEntry(field.row);
        }
        break;
    case fieldKey::up: goBack(field); break;
    case fieldKey::enter: acceptField(field, figures.trip); break;
    default: break;
    }
}
