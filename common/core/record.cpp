// The annual-file form of a travel report: 113 fields on 34 lines, written in one
// piece and read field by field, and the annual file quib.yy it is appended to.
#include "core/report.h"

#include <cstring>

#include "console/system.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/recordform.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "files/dosfile.h"

namespace {

// Room for a total as the general conversion writes it ("-1.2345678e+007").
constexpr std::size_t totalTextSize = 32;

// The fields that are full of blanks in memory when not filled in and may be empty
// in a file: name, department, the countries, the three items of every expense row.
template <class Field>
void forEachBlankableField(TravelReport& r, int firstStretch, Field field) {
    field(r.travellerName);
    field(r.department);
    for (int i = firstStretch; i < stretchCount; ++i) field(r.stretches[i].country);
    for (ExpenseRow& row : r.expenses) {
        field(row.expenseText);
        field(row.grossAmount);
        field(row.expenseVatRate);
    }
}

void readTotal(double& total) {
    char text[totalTextSize] = {};
    readField(text);
    total = textToDouble(text);
}

}  // namespace

void appendField(std::string& out, std::span<const char> field, char terminator) {
    out.append(field.data(), strnlen(field.data(), field.size()));
    out += terminator;
}

void writeToDisk(std::FILE* file, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (!platform::flushToDisk(file) || !written) platform::reportCriticalError();
}

bool replaceDataFile(const char* extension, const char* newExtension, const std::string& text) {
    char name[10], newName[10];
    dataFileName(extension, name);
    dataFileName(newExtension, newName);
    // One look at the file replaced: a link is refused before anything is written,
    // and the new file takes over its permissions and group on its own descriptor.
    const platform::KeptPermissions kept = platform::permissionsToKeep(name);
    if (kept.link) {
        tellLinkRefused(name, LinkUse::change);
        return false;
    }
    std::FILE* file = platform::createFreshFile(newName, "w");
    if (file == nullptr) reportFileFailure(name);
    writeToDisk(file, text);
    const bool given = platform::givePermissions(file, kept);
    std::fclose(file);
    if (!given || !platform::moveIntoPlace(newName, name)) reportFileFailure(name);
    return true;
}

void emptyBlankFields(TravelReport& r) {
    forEachBlankableField(r, 0, [](std::span<char> field) {
        if (isBlankText(field.data())) field[0] = '\0';
    });
}

void padBlankFields(TravelReport& r) {
    forEachBlankableField(r, 1, [](std::span<char> field) {
        if (field[0] == '\0') {
            std::memset(field.data(), ' ', field.size() - 1);
            field[field.size() - 1] = '\0';
        }
    });
}

// The first line after the year: the mark of a rule set that has one, then in the
// form with meals per day its table year and meal marks. An older reader takes the
// field after the year for the departure date and stops at its date check.
void appendYearLine(std::string& text, const TravelReport& r) {
    if (r.ruleMark[0] == '\0') {
        appendField(text, r.year, lineEnd);
        return;
    }
    appendField(text, r.year, fieldSeparator);
    if (r.tableYear[0] == '\0') {
        appendField(text, r.ruleMark, lineEnd);
        return;
    }
    appendField(text, r.ruleMark, fieldSeparator);
    appendField(text, r.tableYear, fieldSeparator);
    appendField(text, r.mealMarks, lineEnd);
}

std::string formatRecord(const TravelReport& r, RecordVariant variant) {
    if (variant == RecordVariant::emptying) {
        TravelReport emptied = r;
        emptyBlankFields(emptied);
        return formatRecord(emptied, RecordVariant::keeping);
    }
    std::string text;
    text.reserve(2048);
    forEachRecordField(r, [&text, &r](std::span<const char> field, char terminator) {
        if (field.data() == r.year) appendYearLine(text, r);
        else appendField(text, field, terminator);
    });
    text += formatGeneral(r.totalGross, 8);
    text += fieldSeparator;
    text += formatGeneral(r.totalVat, 8);
    text += recordTerminator;
    return text;
}

void writeRecord(std::FILE* file, const TravelReport& r, RecordVariant variant) {
    const std::string text = formatRecord(r, variant);
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) platform::reportCriticalError();
}

void readRecordBody(TravelReport& r, ReadByCaller readByCaller, BlankFields blankFields) {
    const int fieldsRead = readByCaller == ReadByCaller::year ? 1 : 2;
    r.ruleMark[0] = r.tableYear[0] = r.mealMarks[0] = '\0';
    if (readByCaller == ReadByCaller::year && lastFieldEnd() == fieldSeparator) readField(r.ruleMark);
    if (r.ruleMark[0] != '\0' && lastFieldEnd() == fieldSeparator) {
        readField(r.tableYear);
        readField(r.mealMarks);
    }
    int index = 0;
    forEachRecordField(r, [&index, fieldsRead](std::span<char> field, char) {
        if (index++ >= fieldsRead) readField(field);
    });
    readTotal(r.totalGross);
    readTotal(r.totalVat);
    if (blankFields == BlankFields::padded) padBlankFields(r);
}

bool appendRecord(const TravelReport& r) {
    // The record belongs in the file of its own year, whatever year was used last.
    setReportYear(r.year);
    if (!lockAnnualFiles(AnnualAccess::appending)) return false;
    // Opened without following a link: a link is refused (told) here. Opened for
    // reading too, to cut the Ctrl+Z a DOS program may have ended the file with,
    // which would hide the record from every reader.
    if (openDataFile(reportYear.extension, "a+", OnFailure::returnIfLink, 0) != 0) {
        unlockAnnualFiles();
        return false;
    }
    if (!platform::cutEndOfFileMarks(openFiles.slot[0])) platform::reportCriticalError();
    // One write and the flush to the disk before anything else: a crash never
    // leaves half a record in front of the next one.
    writeToDisk(openFiles.slot[0], formatRecord(r, RecordVariant::emptying));
    closeDataFile(0);
    unlockAnnualFiles();
    return true;
}

bool annualFileHolds(const TravelReport& r) {
    const std::string appended = formatRecord(r, RecordVariant::emptying);
    setReportYear(r.year);
    if (openDataFile(reportYear.extension, "r", OnFailure::returnIt, 0) != 0) return false;
    std::string record;
    bool found = false;
    for (int byte; !found && (byte = std::fgetc(openFiles.slot[0])) != EOF;) {
        record += char(byte);
        if (char(byte) != recordTerminator) continue;
        found = record == appended;
        record.clear();
    }
    closeDataFile(0);
    return found;
}
