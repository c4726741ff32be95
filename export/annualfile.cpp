// Records are cut at their end mark; the file is read in large blocks.
#include "export/annualfile.h"

#include <algorithm>

#include "common/recordform.h"

namespace {

constexpr std::size_t blockSize = 1 << 16;

bool readBlock(AnnualFileReader& reader) {
    if (reader.fileEnded) return false;
    reader.buffer.erase(0, reader.pos);
    reader.pos = 0;
    const std::size_t kept = reader.buffer.size();
    reader.buffer.resize(kept + blockSize);
    const std::size_t got = std::fread(reader.buffer.data() + kept, 1, blockSize, reader.file);
    reader.buffer.resize(kept + got);
    if (got < blockSize) reader.fileEnded = true;
    return got > 0;
}

bool onlyLineEnds(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; });
}

}  // namespace

bool nextRecord(AnnualFileReader& reader, RecordText& record) {
    std::size_t end = reader.buffer.find(recordTerminator, reader.pos);
    while (end == std::string::npos) {
        const std::size_t searched = reader.buffer.size() - reader.pos;
        if (!readBlock(reader)) break;
        end = reader.buffer.find(recordTerminator, searched);
    }
    const std::size_t length = end == std::string::npos ? reader.buffer.size() - reader.pos : end + 1 - reader.pos;
    record.text.assign(reader.buffer, reader.pos, length);
    reader.pos += length;
    if (length == 0 || (end == std::string::npos && onlyLineEnds(record.text))) return false;
    record.position = ++reader.position;
    record.firstLine = reader.nextLine;
    reader.nextLine += long(std::count(record.text.begin(), record.text.end(), '\n'));
    return true;
}
