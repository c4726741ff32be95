// Data file naming and opening, the failure hook, and the field reader all text
// files are read with.
#include "core/datafiles.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "console/cp437.h"
#include "console/system.h"
#include "core/exitcodes.h"
#include "core/parse.h"
#include "files/dosfile.h"

namespace {

FileFailureHandler fileFailureHandler = nullptr;
RefusalHandler refusalHandler = nullptr;
int lastEnd = EOF;
// The open streams that are annual files, wherever a screen keeps them meanwhile.
std::FILE* annualStreams[3] = {};

constexpr int fieldLineFeed = '\n', fieldCarriageReturn = '\r', fieldCaret = '^';
constexpr int fieldRecordEnd = 0xAD;  // "¡"

bool endsField(int byte) {
    return byte == fieldLineFeed || byte == fieldCarriageReturn || byte == fieldCaret || byte == fieldRecordEnd;
}

// An annual file's extension is the two digits of its year.
bool isAnnualExtension(std::string_view extension) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return extension.size() == 2 && digit(extension[0]) && digit(extension[1]);
}

bool isAnnualFileName(std::string_view name) { return name.starts_with("quib.") && isAnnualExtension(name.substr(5)); }

bool writes(const char* mode) { return mode[0] != 'r' || std::strchr(mode, '+') != nullptr; }

void forgetAnnualStream(std::FILE* file) {
    for (std::FILE*& stream : annualStreams)
        if (stream == file) stream = nullptr;
}

}  // namespace

void installFileFailureHandler(FileFailureHandler handler) { fileFailureHandler = handler; }

void installRefusalHandler(RefusalHandler handler) { refusalHandler = handler; }

void tellRefusal(std::string_view text, std::string_view consequence) {
    if (refusalHandler != nullptr) refusalHandler(text, consequence);
}

void tellLinkRefused(std::string_view fileName, LinkUse use) {
    std::string text(fileName);
    if (use == LinkUse::reading) text += " ist ein Verweis, nicht verwendet";
    else if (isAnnualFileName(fileName)) text += " ist ein Verweis, Jahresdatei nicht geändert"_cp;
    else text += " ist ein Verweis, nicht geändert"_cp;
    tellRefusal(text, {});
}

bool isLink(const char* name) { return platform::isSymbolicLink(name); }

void reportFileFailure(std::string_view fileName) {
    if (fileFailureHandler != nullptr) fileFailureHandler(fileName);
    platform::exitProcess(exitAborted);
}

void dataFileName(std::string_view extension, char (&name)[10]) {
    std::snprintf(name, sizeof name, "quib.%.*s", int(extension.size() < 4 ? extension.size() : 4),
                  extension.data());
}

int openDataFile(std::string_view extension, const char* mode, OnFailure onFailure, int slot) {
    char name[10];
    dataFileName(extension, name);
    openFiles.slot[slot] = platform::openDosFile(name, mode);
    if (openFiles.slot[slot] != nullptr) {
        if (isAnnualExtension(extension)) markAnnualFile(slot);
        return 0;
    }
    // A link is never written through, and read only where it is trusted (files/links.h);
    // a file that may be missing is taken for missing then, without a word.
    const bool linkRefused = errno == ELOOP;
    if (linkRefused && writes(mode)) tellLinkRefused(name, LinkUse::change);
    else if (linkRefused && onFailure == OnFailure::reportIt) tellLinkRefused(name, LinkUse::reading);
    if (onFailure == OnFailure::returnIt || (linkRefused && onFailure == OnFailure::returnIfLink)) return 1;
    reportFileFailure(name);
}

void closeDataFile(int slot) {
    if (openFiles.slot[slot] != nullptr) {
        forgetAnnualStream(openFiles.slot[slot]);
        std::fclose(openFiles.slot[slot]);
    }
    openFiles.slot[slot] = nullptr;
}

bool annualFileOpen() {
    for (std::FILE* open : openFiles.slot)
        for (std::FILE* annual : annualStreams)
            if (open != nullptr && open == annual) return true;
    return false;
}

void markAnnualFile(int slot) {
    forgetAnnualStream(openFiles.slot[slot]);
    for (std::FILE*& stream : annualStreams)
        if (stream == nullptr) {
            stream = openFiles.slot[slot];
            return;
        }
}

bool dataFileExists(std::string_view extension) {
    char name[10];
    dataFileName(extension, name);
    std::FILE* file = platform::openDosFile(name, "rb");
    if (file == nullptr) return errno != ENOENT;
    std::fclose(file);
    return true;
}

void closeAllFiles() {
    for (int slot = 0; slot < 3; ++slot) closeDataFile(slot);
}

void readField(std::span<char> buffer) {
    std::FILE* file = openFiles.slot[0];
    if (file == nullptr || buffer.empty()) return;
    int byte = platform::readByte(file);
    lastEnd = EOF;
    if (byte == EOF) return;
    std::size_t length = 0;
    // A field longer than the buffer is cut; the rest of it is read and dropped so
    // that the next field starts in the right place.
    for (; byte != EOF && !endsField(byte); byte = platform::readByte(file))
        if (length + 1 < buffer.size()) buffer[length++] = char(byte);
    buffer[length] = '\0';
    lastEnd = byte;
}

int lastFieldEnd() { return lastEnd; }

bool fieldFileAtEnd() {
    std::FILE* file = openFiles.slot[0];
    if (file == nullptr) return true;
    const int byte = platform::readByte(file);
    if (byte == EOF) return true;
    std::ungetc(byte, file);
    return false;
}

void setReportYear(std::string_view yearText) {
    reportYear.extension[0] = yearText.size() > 2 ? yearText[2] : '\0';
    reportYear.extension[1] = yearText.size() > 3 ? yearText[3] : '\0';
    reportYear.extension[2] = '\0';
    reportYear.isLeapYear = std::int16_t(isLeapYearText(yearText));
}

void resetDataFileState() {
    closeAllFiles();
    for (std::FILE*& stream : annualStreams) stream = nullptr;
    lastEnd = EOF;
    reportYear = {};
}
