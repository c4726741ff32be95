// The order of a sorted annual file: its records by the day of the year of their
// departure dates, records of one day in their file order, and the records whose
// departure date is no day of the year after all others, in file order. Works on
// the raw bytes of the file (line ends as stored), so a record moves unchanged.
#pragma once

#include <cstddef>

// Called after the records of each day have been placed, with the day and the
// last day of the year.
using SortDayDone = void (*)(int day, int lastDay);
// Takes the bytes of the sorted file, piece by piece in their order.
using SortOutput = void (*)(const char* bytes, std::size_t length);

struct SortOutcome {
    bool memoryMissing = false;  // no room for the index of the records (8 bytes a record)
    long unmatched = 0;          // records placed after the sorted ones
};

// Hands every record of `input` (`length` bytes) once to `output`, in sorted order. The departure date stands 6 bytes into a record (after
// the year and its CR LF) in the date form of the settings; the days come from the
// leap-year flag of the current report year. A last record without its end mark
// is kept as the last one and counted among the records of no day.
SortOutcome sortRecords(const char* input, std::size_t length, SortOutput output, SortDayDone dayDone);
