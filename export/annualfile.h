// The annual file read record by record, each with its place in the file, so that
// a damaged record can be named and the records after it still read.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

struct AnnualFileReader {
    std::FILE* file = nullptr;  // opened in text mode (line ends arrive as LF)
    std::string buffer;
    std::size_t pos = 0, end = 0;  // the part of the buffer not yet taken
    bool fileEnded = false;
    int position = 0;  // of the record read last, from 1
};

struct RecordText {
    // Up to and with the end mark (without one at a damaged end); it stays valid
    // until the next record is read.
    std::string_view text;
    int position = 0;
};

// The next record; false at the end of the file. Blank lines after the last record
// are no record.
bool nextRecord(AnnualFileReader& reader, RecordText& record);
