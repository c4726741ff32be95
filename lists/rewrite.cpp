// removeRecordAt and replaceAnnualFile. The records are copied one by one in the
// record writer's normal form; a last record cut off by a crash is written whole,
// with its end mark, so that a rewrite never loses it.
#include "lists/rewrite.h"

#include <cstdio>

#include "console/system.h"
#include "core/report.h"
#include "core/settings.h"
#include "files/dosfile.h"
#include "lists/match.h"
#include "ui/messages.h"

namespace {

constexpr int annualSlot = 0, temporarySlot = 1;
constexpr char temporaryName[] = "quib.tmp";
constexpr char previousName[] = "quib.sav";

// Reads and drops everything up to and including the next end mark.
void skipRecord() {
    std::FILE* file = openFiles.slot[annualSlot];
    for (int byte = std::fgetc(file); byte != EOF && byte != 0xAD; byte = std::fgetc(file)) {
    }
}

// quib.tmp created anew, never through a link of that name; fatal when it cannot be.
void openTemporaryFile() {
    openFiles.slot[temporarySlot] = platform::createFreshFile(temporaryName, "w");
    if (openFiles.slot[temporarySlot] == nullptr) fatalFileDialog(temporaryName);
}

}  // namespace

void removeRecordAt(int position) {
    openTemporaryFile();
    closeDataFile(annualSlot);
    openDataFile(reportYear.extension, "r", OnFailure::reportIt, annualSlot);
    std::FILE* temporary = openFiles.slot[temporarySlot];
    for (int current = 1;; ++current) {
        if (current == position) {
            skipRecord();
            continue;
        }
        if (readNextMatch(0) == MatchResult::endOfFile) break;
        writeRecord(temporary, report, RecordVariant::emptying);
    }
    // Whole on the disk before it takes the annual file's place.
    if (!platform::flushToDisk(temporary)) platform::reportCriticalError();
    closeDataFile(annualSlot);
    closeDataFile(temporarySlot);
    replaceAnnualFile();
}

void replaceAnnualFile() {
    char annualName[10];
    dataFileName(reportYear.extension, annualName);
    if (!platform::removeFile(previousName)) platform::reportCriticalError();
    // The old file gets its second name before the new one takes the first: the
    // annual file is there, old or new, at every moment.
    if (!platform::keepUnderSecondName(annualName, previousName)) platform::reportCriticalError();
    if (!platform::replaceFile(temporaryName, annualName)) platform::reportCriticalError();
}
