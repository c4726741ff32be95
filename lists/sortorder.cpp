// The records of an annual file put into the order of their departure days with one
// pass over the file and a stable counting sort by day: the result of comparing
// every record with every day of the year, in time linear in the file size.
#include "lists/sortorder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/calendar.h"
#include "core/parse.h"
#include "core/recordform.h"
#include "core/settings.h"

namespace {

constexpr int maxDays = 366;

struct DayText {
    char text[8] = {};
    int day = 0;
};

// The departure-date text of every day of the year in the current date form,
// sorted by text for the look-up.
struct DayTable {
    std::array<DayText, maxDays> entries{};
    int lastDay = 0;
    std::size_t width = 0;
};

void buildDayTable(DayTable& table) {
    table.lastDay = reportYear.isLeapYear ? maxDays : maxDays - 1;
    table.width = std::size_t(dateWidth());
    const DateForm form = dateFormInUse();
    for (int day = 1; day <= table.lastDay; ++day) {
        DayText& entry = table.entries[std::size_t(day - 1)];
        std::memcpy(entry.text, dayMonthOfDayNumber(day, form).text, table.width);
        entry.day = day;
    }
    std::sort(table.entries.begin(), table.entries.begin() + table.lastDay,
              [](const DayText& a, const DayText& b) { return std::strcmp(a.text, b.text) < 0; });
}

// The day whose text the record's departure date is, or 0 for none. The date starts
// the second line, after the year (and the currency of a report of today's rules).
int dayOfRecord(const DayTable& table, std::string_view record) {
    const std::size_t departureDateOffset = record.find('\n') + 1;
    if (departureDateOffset == 0 || record.size() < departureDateOffset + table.width) return 0;
    char date[8] = {};
    record.copy(date, table.width, departureDateOffset);
    const auto end = table.entries.begin() + table.lastDay;
    const auto found = std::lower_bound(table.entries.begin(), end, date,
                                        [](const DayText& entry, const char* text) { return std::strcmp(entry.text, text) < 0; });
    return found != end && std::strcmp(found->text, date) == 0 ? found->day : 0;
}

struct RecordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    int bucket = 0;  // the day, or lastDay + 1 for a record of no day
};

std::size_t countRecords(const char* input, std::size_t length) {
    std::size_t count = 0;
    for (const char* at = input; at < input + length; ++count) {
        const void* mark = std::memchr(at, recordTerminator, std::size_t(input + length - at));
        at = mark ? static_cast<const char*>(mark) + 1 : input + length;
    }
    return count;
}

// Each record from its first byte to its end mark, with the bucket it goes into.
void findRecords(const DayTable& table, const char* input, std::size_t length, RecordSpan* spans) {
    std::size_t start = 0, index = 0;
    while (start < length) {
        const void* mark = std::memchr(input + start, recordTerminator, length - start);
        const std::size_t end = mark ? std::size_t(static_cast<const char*>(mark) - input) + 1 : length;
        // A record cut off without its end mark stays last: anywhere else it would
        // run into the record after it.
        const int day = mark ? dayOfRecord(table, std::string_view(input + start, end - start)) : 0;
        spans[index++] = {start, end - start, day != 0 ? day : table.lastDay + 1};
        start = end;
    }
}

// Where each bucket begins in the order (a stable counting sort), with one more
// entry for the end of the last bucket.
using BucketStarts = std::array<std::size_t, maxDays + 3>;

BucketStarts placeInOrder(const RecordSpan* spans, std::size_t count, std::size_t* order) {
    BucketStarts starts{};
    for (std::size_t i = 0; i < count; ++i) ++starts[std::size_t(spans[i].bucket) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    BucketStarts next = starts;
    for (std::size_t i = 0; i < count; ++i) order[next[std::size_t(spans[i].bucket)]++] = i;
    return starts;
}

// The records day by day to the output, the records of no day last.
void putInOrder(const char* input, const RecordSpan* spans, const std::size_t* order, const BucketStarts& starts,
                int lastDay, SortOutput output, SortDayDone dayDone) {
    for (int bucket = 1; bucket <= lastDay + 1; ++bucket) {
        for (std::size_t k = starts[std::size_t(bucket)]; k < starts[std::size_t(bucket) + 1]; ++k)
            output(input + spans[order[k]].start, spans[order[k]].length);
        if (bucket <= lastDay && dayDone != nullptr) dayDone(bucket, lastDay);
    }
}

}  // namespace

SortOutcome sortRecords(const char* input, std::size_t length, SortOutput output, SortDayDone dayDone) {
    SortOutcome outcome;
    DayTable table;
    buildDayTable(table);
    const std::size_t count = countRecords(input, length);
    auto* spans = static_cast<RecordSpan*>(std::malloc((count + 1) * sizeof(RecordSpan)));
    auto* order = static_cast<std::size_t*>(std::malloc((count + 1) * sizeof(std::size_t)));
    outcome.memoryMissing = spans == nullptr || order == nullptr;
    if (!outcome.memoryMissing) {
        findRecords(table, input, length, spans);
        const BucketStarts starts = placeInOrder(spans, count, order);
        putInOrder(input, spans, order, starts, table.lastDay, output, dayDone);
        const auto noDay = std::size_t(table.lastDay + 1);
        outcome.unmatched = long(starts[noDay + 1] - starts[noDay]);
    }
    std::free(spans);
    std::free(order);
    return outcome;
}
