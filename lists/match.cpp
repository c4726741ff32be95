// readNextMatch: one record, the date-form check, then the traveller, month or
// departure-day test of the choice in use.
#include "lists/match.h"

#include <cstring>

#include "console/cp437.h"
#include "core/numbers.h"
#include "core/recordtext.h"
#include "core/report.h"
#include "core/settings.h"
#include "lists/state.h"
#include "printouts/printer.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

// The departure date's separator must be the one of the date form in force: the
// file was written under the same setting, or every day test would go wrong.
bool fitsDateForm() {
    return currentReport.stretches[0].startDate[2] == (settings.dottedDateFormat ? '.' : '-');
}

[[noreturn]] void abortForDateForm() {
    showNotice({.row = 19, .column = 12, .width = 43, .colour = colours.message, .tone = shortErrorTone},
               {{20, 14, "Datumsformat ist falsch eingestellt!"_cp},
                {21, 14, "Taste drücken, Programm wird abgebrochen"_cp}});
    // A list being printed ends its page; outside a list nothing is sent.
    printFormFeed();
    closePrinter();
    showAborted();
}

bool isTravellerWanted() {
    return std::strcmp(currentReport.travellerName, listSelection.travellerName) == 0 &&
           std::strcmp(currentReport.department, listSelection.department) == 0;
}

// Characters 4 and 5 of "tt.mm.", 1 and 2 of "mm-tt".
long departureMonth() {
    const char* date = currentReport.stretches[0].startDate;
    const char digits[3] = {date[settings.dottedDateFormat ? 3 : 0], date[settings.dottedDateFormat ? 4 : 1], '\0'};
    return textToInteger(digits);
}

bool fitsChoice() {
    const int choice = quibdrp.menuChoice;
    if (choice == 5 || choice == 7) return departureMonth() == textToInteger(listSelection.month);
    if (choice >= 1 && choice <= 3) return std::strcmp(currentReport.stretches[0].startDate, listSelection.departureDay) == 0;
    return true;
}

}  // namespace

// A sound record is taken in one scan; any other is read field by field.
MatchResult readNextMatch(int count) {
    if (fieldFileAtEnd()) return MatchResult::endOfFile;
    if (!readBufferedRecord(currentReport)) {
        currentReport = TravelReport{};
        readField(currentReport.year);
        // A line end after the last end mark is no record.
        if (currentReport.year[0] == '\0' && fieldFileAtEnd()) return MatchResult::endOfFile;
        // A record cut off by the end of the file keeps what it has: the rest stays empty.
        readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
    }
    quibdrp.recordPosition += count;
    if (!fitsDateForm()) abortForDateForm();
    if (quibdrp.perTravellerFilter && !isTravellerWanted()) return MatchResult::noMatch;
    return fitsChoice() ? MatchResult::match : MatchResult::noMatch;
}
