// Sorting the annual file by departure day: the whole file mapped into memory, its
// records handed in day order to quib.tmp (created fresh, written in large pieces
// and flushed to the disk), and quib.tmp made the annual file with the previous one
// kept as quib.sav. While the days are worked through, the box of the confirmation
// shows how far the sort has come. Nothing happens to the annual file until
// quib.tmp is complete.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/messages.h"
#include "console/cp437.h"
#include "core/settings.h"
#include "files/dosfile.h"
#include "lists/listwork.h"
#include "lists/rewrite.h"
#include "lists/sortorder.h"
#include "lists/sortprogress.h"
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

// The annual file's bytes as stored, mapped: the sort takes no copy of them.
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
    drawBox(5, 13, 35, 3, 0, colours.menu);
    putText(6, 15, "Sortieren beendet, Taste drücken"_cp, colours.menu);
    errorSignal(sortFinishedTone);
    getKey();
    clearMessage();
}

// The sorted records written to quib.tmp; false after telling the user why not.
bool writeSortedFile(const char* input, std::size_t length, long& unmatched) {
    sorted.file = platform::createFreshFile("quib.tmp", "wb");
    if (sorted.file == nullptr) {
        tellAndWait("quib.tmp nicht anlegbar, Jahresdatei nicht sortiert, Taste drücken"_cp);
        return false;
    }
    sorted.piece = static_cast<char*>(std::malloc(pieceSize));
    const SortOutcome outcome = sorted.piece != nullptr ? sortRecords(input, length, takeSortedBytes, showSortProgress)
                                                        : SortOutcome{true, 0};
    unmatched = outcome.unmatched;
    if (finishSortedFile(!outcome.memoryMissing)) return true;
    tellAndWait(outcome.memoryMissing ? "Nicht genügend Speicher"_cp
                                      : "quib.tmp nicht anlegbar, Jahresdatei nicht sortiert, Taste drücken"_cp);
    return false;
}

}  // namespace

void sortAnnualFile() {
    startSortProgress();
    // The selection opened the file for reading lines; the sort takes its bytes.
    closeDataFile(0);
    platform::MappedFile input = mapAnnualFile();
    if (!input.mapped) {
        tellAndWait(input.missing ? "Jahresdatei nicht vorhanden, ESC bricht ab"_cp : "Nicht genügend Speicher"_cp);
        return;
    }
    long unmatched = 0;
    const bool written = writeSortedFile(input.bytes, input.length, unmatched);
    platform::unmapFile(input);
    if (!written) return;
    replaceAnnualFile();
    if (unmatched > 0) tellUnmatched(unmatched);
    showSortFinished();
}
