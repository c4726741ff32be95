// The records of an annual file put into the order of their departure days with a
// stable counting sort by day: the result of comparing every record with every day
// of the year, in time linear in the file size, with an index of one position a
// record (the records' bytes stay where they are).
#include "lists/sortorder.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/dates.h"
#include "core/recordform.h"
#include "core/settings.h"
#include "ui/lineedit.h"

namespace {

constexpr int maxDays = 366;
// The year's four digits and the CR LF of the first line come before the date.
constexpr std::size_t departureDateOffset = 6;

// The departure-date text of every day of the year in the current date form, found
// by its bytes: each text (five or six bytes) packed into a number, in a table of
// open addressing, so that a record's day takes one look instead of a search.
constexpr std::size_t daySlots = 1024;  // more than twice the days of a year

struct DayTable {
    std::array<std::uint64_t, daySlots> texts{};  // 0: a free slot
    std::array<std::int16_t, daySlots> days{};
    int lastDay = 0;
    std::size_t width = 0;
};

std::uint64_t packedText(const char* text, std::size_t width) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, text, width);
    return packed | (std::uint64_t(1) << 63);  // never 0, the mark of a free slot
}

std::size_t firstSlot(std::uint64_t packed) {
    return std::size_t((packed * 0x9E3779B97F4A7C15u) >> 54) % daySlots;
}

void buildDayTable(DayTable& table) {
    table.lastDay = reportYear.isLeapYear ? maxDays : maxDays - 1;
    table.width = std::size_t(dateWidth());
    for (int day = 1; day <= table.lastDay; ++day) {
        dayOfYearToDayMonth(day, Redisplay::none);
        const std::uint64_t packed = packedText(lineEdit.inputBuffer, table.width);
        std::size_t slot = firstSlot(packed);
        while (table.texts[slot] != 0) slot = (slot + 1) % daySlots;
        table.texts[slot] = packed;
        table.days[slot] = std::int16_t(day);
    }
}

// The day whose text the record's departure date is, or 0 for none.
int dayOfRecord(const DayTable& table, std::string_view record) {
    if (record.size() < departureDateOffset + table.width) return 0;
    const std::uint64_t packed = packedText(record.data() + departureDateOffset, table.width);
    for (std::size_t slot = firstSlot(packed); table.texts[slot] != 0; slot = (slot + 1) % daySlots)
        if (table.texts[slot] == packed) return table.days[slot];
    return 0;
}

// The end of the record that starts at `start`: the byte after its end mark, or the
// end of the input for a last record without one.
std::size_t recordEnd(const char* input, std::size_t length, std::size_t start) {
    const void* mark = std::memchr(input + start, recordTerminator, length - start);
    return mark ? std::size_t(static_cast<const char*>(mark) - input) + 1 : length;
}

// Calls take(start, bucket) for each record in file order; the bucket is its day, or
// lastDay + 1 for a record of no day.
template <class Take>
void forEachRecord(const DayTable& table, const char* input, std::size_t length, Take take) {
    for (std::size_t start = 0; start < length;) {
        const std::size_t end = recordEnd(input, length, start);
        // A record cut off without its end mark stays last: anywhere else it would
        // run into the record after it.
        const bool whole = input[end - 1] == recordTerminator;
        const int day = whole ? dayOfRecord(table, std::string_view(input + start, end - start)) : 0;
        take(start, std::size_t(day != 0 ? day : table.lastDay + 1));
        start = end;
    }
}

// Where each bucket begins in the order (a stable counting sort), with one more
// entry for the end of the last bucket.
using BucketStarts = std::array<std::size_t, maxDays + 3>;

BucketStarts countBuckets(const DayTable& table, const char* input, std::size_t length) {
    BucketStarts starts{};
    forEachRecord(table, input, length, [&starts](std::size_t, std::size_t bucket) { ++starts[bucket + 1]; });
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    return starts;
}

// The start of every record, in sorted order: the whole index of the sort.
void placeInOrder(const DayTable& table, const char* input, std::size_t length, const BucketStarts& starts,
                  std::size_t* order) {
    BucketStarts next = starts;
    forEachRecord(table, input, length, [&](std::size_t start, std::size_t bucket) { order[next[bucket]++] = start; });
}

// The records day by day to the output, the records of no day last.
void putInOrder(const char* input, std::size_t length, const std::size_t* order, const BucketStarts& starts,
                int lastDay, SortOutput output, SortDayDone dayDone) {
    for (int bucket = 1; bucket <= lastDay + 1; ++bucket) {
        for (std::size_t k = starts[std::size_t(bucket)]; k < starts[std::size_t(bucket) + 1]; ++k)
            output(input + order[k], recordEnd(input, length, order[k]) - order[k]);
        if (bucket <= lastDay && dayDone != nullptr) dayDone(bucket, lastDay);
    }
}

}  // namespace

SortOutcome sortRecords(const char* input, std::size_t length, SortOutput output, SortDayDone dayDone) {
    SortOutcome outcome;
    DayTable table;
    buildDayTable(table);
    const BucketStarts starts = countBuckets(table, input, length);
    auto* order = static_cast<std::size_t*>(std::malloc((starts.back() + 1) * sizeof(std::size_t)));
    outcome.memoryMissing = order == nullptr;
    if (!outcome.memoryMissing) {
        placeInOrder(table, input, length, starts, order);
        putInOrder(input, length, order, starts, table.lastDay, output, dayDone);
        const auto noDay = std::size_t(table.lastDay + 1);
        outcome.unmatched = long(starts[noDay + 1] - starts[noDay]);
    }
    std::free(order);
    return outcome;
}
