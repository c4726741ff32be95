// Sorting the annual file by departure day: the whole file read into memory, its
// records copied in day order into a second block, the block written to quib.tmp
// and flushed to the disk, and quib.tmp made the annual file with the previous one
// kept as quib.sav. While the days are worked through, the box of the confirmation
// shows how far the sort has come.
#include <cstdio>
#include <cstdlib>

#include "common/messages.h"
#include "common/screen.h"
#include "common/settings.h"
#include "common/wholefile.h"
#include "lists/listwork.h"
#include "lists/rewrite.h"
#include "lists/sortprogress.h"
#include "lists/sortorder.h"
#include "platform/cp437.h"
#include "platform/dosfile.h"

namespace {

// The annual file's bytes as stored, in a block of their own; nullptr when the
// file cannot be read or there is no memory for it.
char* readAnnualFile(std::size_t& length, bool& memoryMissing) {
    char name[10];
    dataFileName(reportYear.extension, name);
    std::FILE* file = platform::openDosFile(name, "rb");
    if (file == nullptr) return nullptr;
    char* block = readWholeFile(file, length);
    memoryMissing = block == nullptr;
    if (block != nullptr && std::ferror(file)) {
        std::free(block);
        block = nullptr;
    }
    std::fclose(file);
    return block;
}

// quib.tmp created anew with the sorted bytes, on the disk; false when it could
// not be created or written.
bool writeSortedFile(const char* block, std::size_t length) {
    std::FILE* file = platform::createFreshFile("quib.tmp", "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(block, 1, length, file) == length && platform::flushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) platform::removeFile("quib.tmp");
    return written && closed;
}

void tellAndWait(std::string_view message) {
    showMessage(message, 1);
    getKey();
    clearMessage();
}

void tellUnmatched(long count) {
    char text[80];
    std::snprintf(text, sizeof text, "%ld %s ohne passendes Datum ans Ende gestellt", count,
                  count == 1 ? "Abrechnung" : "Abrechnungen");
    showMessage(text, 1);
}

void showSortFinished() {
    drawBox(5, 13, 35, 3, 0, colours.menu);
    putText(6, 15, "Sortieren beendet, Taste drücken"_cp, colours.menu);
    errorSignal(220, 400);
    getKey();
    clearMessage();
}

// The sorted block, or nullptr after telling the user why there is none.
char* sortedBlock(std::size_t& length, long& unmatched) {
    bool memoryMissing = false;
    char* input = readAnnualFile(length, memoryMissing);
    if (input == nullptr) {
        tellAndWait(memoryMissing ? "Nicht genügend Speicher"_cp : "Jahresdatei nicht vorhanden, ESC bricht ab"_cp);
        return nullptr;
    }
    char* output = static_cast<char*>(std::malloc(length + 1));
    const SortOutcome outcome = output != nullptr ? sortRecords(input, length, output, showSortProgress)
                                                  : SortOutcome{true, 0};
    std::free(input);
    if (outcome.memoryMissing) {
        std::free(output);
        tellAndWait("Nicht genügend Speicher"_cp);
        return nullptr;
    }
    unmatched = outcome.unmatched;
    return output;
}

}  // namespace

void sortAnnualFile() {
    startSortProgress();
    // The selection opened the file for reading lines; the sort takes its bytes.
    closeDataFile(0);
    std::size_t length = 0;
    long unmatched = 0;
    char* sorted = sortedBlock(length, unmatched);
    if (sorted == nullptr) return;
    const bool written = writeSortedFile(sorted, length);
    std::free(sorted);
    if (!written) return tellAndWait("quib.tmp nicht anlegbar, Jahresdatei nicht sortiert, Taste drücken"_cp);
    replaceAnnualFile();
    if (unmatched > 0) tellUnmatched(unmatched);
    showSortFinished();
}
