// Records are cut at their end mark; the file is read in large blocks into a buffer
// that is only ever enlarged (for a record longer than a block, which only a
// damaged file has), so reading costs little more than the read itself.
#include "export/annualfile.h"

#include <algorithm>
#include <cstring>

#include "common/recordform.h"

namespace {

constexpr std::size_t blockSize = 1 << 16;

// Moves the part not yet taken to the front and reads the next block behind it.
bool readBlock(AnnualFileReader& reader) {
    if (reader.fileEnded) return false;
    const std::size_t kept = reader.end - reader.pos;
    std::memmove(reader.buffer.data(), reader.buffer.data() + reader.pos, kept);
    reader.pos = 0;
    if (reader.buffer.size() < kept + blockSize) reader.buffer.resize(kept + blockSize);
    const std::size_t got = std::fread(reader.buffer.data() + kept, 1, blockSize, reader.file);
    reader.end = kept + got;
    if (got < blockSize) reader.fileEnded = true;
    return got > 0;
}

bool onlyLineEnds(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; });
}

}  // namespace

bool nextRecord(AnnualFileReader& reader, RecordText& record) {
    const auto unread = [&reader] { return std::string_view(reader.buffer.data() + reader.pos, reader.end - reader.pos); };
    std::size_t length = unread().find(recordTerminator);
    while (length == std::string_view::npos) {
        const std::size_t searched = reader.end - reader.pos;
        if (!readBlock(reader)) break;
        const std::size_t found = unread().find(recordTerminator, searched);
        length = found;
    }
    record.text = unread().substr(0, length == std::string_view::npos ? std::string_view::npos : length + 1);
    reader.pos += record.text.size();
    if (record.text.empty() || (length == std::string_view::npos && onlyLineEnds(record.text))) return false;
    record.position = ++reader.position;
    return true;
}
