// Sorting the annual file by departure day: the whole file mapped into memory, its
// records handed in day order to quib.tmp (created fresh, written in large pieces
// and flushed to the disk), and quib.tmp made the annual file with the previous one
// kept as quib.sav, all under the exclusive lock of the annual files. While the
// days are worked through, the box of the confirmation shows how far the sort has
// come. Nothing happens to the annual file until quib.tmp is complete.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/messages.h"
#include "console/cp437.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "files/dosfile.h"
#include "lists/listwork.h"
#include "lists/rewrite.h"
#include "lists/sortorder.h"
#include "lists/sortprogress.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

constexpr std::size_t pieceSize = std::size_t(1) << 20;
// The low, long tone that tells that the sort has finished.
constexpr Tone sortFinishedTone{220, 400};

// quib.tmp while the sorted records go into it: they are gathered in a piece of
// memory and written a piece at a time.
struct SortedFile {
    std::FILE* file = nullptr;
    char* piece = nullptr;
    std::size_t used = 0;
};
SortedFile sorted;

void writePiece() {
    if (sorted.used > 0) std::fwrite(sorted.piece, 1, sorted.used, sorted.file);
    sorted.used = 0;
}

void takeSortedBytes(const char* bytes, std::size_t length) {
    if (sorted.used + length > pieceSize) writePiece();
    if (length >= pieceSize) {
        std::fwrite(bytes, 1, length, sorted.file);
        return;
    }
    std::memcpy(sorted.piece + sorted.used, bytes, length);
    sorted.used += length;
}

// The annual file's bytes as stored, mapped.
platform::MappedFile mapAnnualFile() {
    char name[10];
    dataFileName(reportYear.extension, name);
    return platform::mapFile(name);
}

// Ends quib.tmp: the last piece written, everything on the disk. False when that
// failed; quib.tmp is then removed.
bool finishSortedFile(bool complete) {
    if (complete) writePiece();
    const bool written = complete && std::ferror(sorted.file) == 0 && platform::flushToDisk(sorted.file);
    const bool closed = std::fclose(sorted.file) == 0;
    std::free(sorted.piece);
    sorted = SortedFile{};
    if (!written || !closed) platform::removeFile("quib.tmp");
    return written && closed;
}

void tellAndWait(std::string_view message) {
    showMessage(message, MessagePlace::bottom);
    getKey();
    clearMessage();
}

void tellUnmatched(long count) {
    char text[80];
    std::snprintf(text, sizeof text, "%ld %s ohne passendes Datum ans Ende gestellt", count,
                  count == 1 ? "Abrechnung" : "Abrechnungen");
    showMessage(text, MessagePlace::bottom);
}

void showSortFinished() {
    showNotice({.row = 5, .column = 13, .width = 35, .colour = colours.menu, .tone = sortFinishedTone},
               {{6, 15, "Sortieren beendet, Taste drücken"_cp}});
    clearMessage();
}

// How a sort under the lock ended; the user is told once the lock is let go.
enum class SortEnd { sorted, noFile, noMemory, noTemporary };

struct SortResult {
    SortEnd end = SortEnd::sorted;
    long unmatched = 0;
};

// The sorted records written to quib.tmp.
SortResult writeSortedFile(const char* input, std::size_t length) {
    sorted.file = platform::createFreshFile("quib.tmp", "wb");
    if (sorted.file == nullptr) return {SortEnd::noTemporary};
    sorted.piece = static_cast<char*>(std::malloc(pieceSize));
    const SortOutcome outcome = sorted.piece != nullptr ? sortRecords(input, length, takeSortedBytes, showSortProgress)
                                                        : SortOutcome{true, 0};
    if (finishSortedFile(!outcome.memoryMissing)) return {SortEnd::sorted, outcome.unmatched};
    return {outcome.memoryMissing ? SortEnd::noMemory : SortEnd::noTemporary};
}

// The file read, sorted into quib.tmp and replaced, all under the exclusive lock:
// nothing another program appends or changes meanwhile can be lost by the rename.
SortResult sortUnderLock() {
    platform::MappedFile input = mapAnnualFile();
    if (!input.mapped) return {input.missing ? SortEnd::noFile : SortEnd::noMemory};
    const SortResult result = writeSortedFile(input.bytes, input.length);
    platform::unmapFile(input);
    if (result.end == SortEnd::sorted) replaceAnnualFile();
    return result;
}

void tellSortEnd(const SortResult& result) {
    switch (result.end) {
    case SortEnd::sorted:
        if (result.unmatched > 0) tellUnmatched(result.unmatched);
        showSortFinished();
        break;
    case SortEnd::noFile: tellAndWait("Jahresdatei nicht vorhanden, ESC bricht ab"_cp); break;
    case SortEnd::noMemory: tellAndWait("Nicht genügend Speicher"_cp); break;
    case SortEnd::noTemporary:
        tellAndWait("quib.tmp nicht anlegbar, Jahresdatei nicht sortiert, Taste drücken"_cp);
        break;
    }
}

}  // namespace

void sortAnnualFile() {
    startSortProgress();
    // The selection opened the file for reading lines; the sort takes its bytes.
    closeDataFile(0);
    if (!lockAnnualFiles(AnnualAccess::changing)) return;
    const SortResult result = sortUnderLock();
    unlockAnnualFiles();
    tellSortEnd(result);
}
