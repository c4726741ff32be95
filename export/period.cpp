// Dates of the command line in the German form, as the programs show them.
#include "export/period.h"

#include "core/calendar.h"

namespace {

int lastDayOf(int year, int month) { return monthLengths[year % 4 == 0 ? 1 : 0][month]; }

bool digits(const std::string& text, std::size_t from, std::size_t count, int& value) {
    if (text.size() < from + count) return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "TT.MM." or "TT.MM.JJJJ" of `year` as month * 100 + day; 0 when it is no such day.
int monthDayOf(const std::string& text, int year) {
    int day = 0, month = 0, itsYear = year;
    const bool form = (text.size() == 6 || (text.size() == 10 && digits(text, 6, 4, itsYear))) && text[2] == '.' &&
                      text[5] == '.' && digits(text, 0, 2, day) && digits(text, 3, 2, month);
    if (!form || itsYear != year || month < 1 || month > 12 || day < 1 || day > lastDayOf(year, month)) return 0;
    return month * 100 + day;
}

bool readMonth(const std::string& text, int year, BookingPeriod& period) {
    int month = 0;
    if (text.empty() || text.size() > 2 || !digits(text, 0, text.size(), month) || month < 1 || month > 12)
        return false;
    period = {month * 100 + 1, month * 100 + lastDayOf(year, month)};
    return true;
}

}  // namespace

bool readBookingPeriod(const std::string& yearText, const std::string& month, const std::string& from,
                       const std::string& to, BookingPeriod& period, std::string& problem) {
    const int year = std::stoi(yearText);
    period = BookingPeriod{};
    if (!month.empty() && (!from.empty() || !to.empty())) problem = "--month und --from/--to schließen einander aus.";
    else if (!month.empty() && !readMonth(month, year, period)) problem = "--month nur von 1 bis 12 möglich.";
    else if (!from.empty() && (period.first = monthDayOf(from, year)) == 0)
        problem = "--from " + from + ": kein Tag des Jahres " + yearText + " (TT.MM. oder TT.MM.JJJJ).";
    else if (!to.empty() && (period.last = monthDayOf(to, year)) == 0)
        problem = "--to " + to + ": kein Tag des Jahres " + yearText + " (TT.MM. oder TT.MM.JJJJ).";
    else if (period.first > period.last) problem = "--from liegt nach --to.";
    else return true;
    return false;
}

bool inPeriod(const BookingPeriod& period, int monthDay) { return monthDay >= period.first && monthDay <= period.last; }

bool wholeYear(const BookingPeriod& period) { return period.first == 101 && period.last == 1231; }

bool wholeMonth(const BookingPeriod& period, int year) {
    const int month = period.first / 100;
    return period.first % 100 == 1 && period.last == month * 100 + lastDayOf(year, month);
}
