// The data files quib.* of the current directory: their names, the three open-file
// slots, the field reader all text files are read with, and the year whose annual
// file is in use. This unit knows no screen: a file that must open and does not is
// reported through the failure handler the start-up installs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "core/parse.h"

// The three open-file slots; readField reads from slot 0.
struct OpenFiles {
    std::FILE* slot[3] = {};
};
extern OpenFiles openFiles;

// The year whose annual file is in use.
struct ReportYear {
    char extension[3] = {};      // "93" for 1993
    std::int16_t isLeapYear = 0;
};
extern ReportYear reportYear;

// What happens when a data file cannot be opened or replaced: the handler tells the
// user and ends the program. Without one the program ends with exit code 3.
using FileFailureHandler = void (*)(std::string_view fileName);
void installFileFailureHandler(FileFailureHandler handler);
[[noreturn]] void reportFileFailure(std::string_view fileName);

// What happens when a change is refused or a file is not used for a reason the user
// must know (a data file that is a link, a lock file of the wrong kind): the handler
// tells `text` and, when not empty, `consequence`, and returns once the user has
// seen it. Without one nothing is told. Texts in code page 437.
using RefusalHandler = void (*)(std::string_view text, std::string_view consequence);
void installRefusalHandler(RefusalHandler handler);
void tellRefusal(std::string_view text, std::string_view consequence);

// A data file found as a symbolic link where a program changes or makes it, or
// reads it to write what it holds into the directory: "quib.jhr ist ein Verweis,
// nicht geändert" (an annual file: "quib.95 ist ein Verweis, Jahresdatei nicht
// geändert"), or "..., nicht verwendet" for a file that was to be read.
enum class LinkUse { change, reading };
void tellLinkRefused(std::string_view fileName, LinkUse use);
// True when `name` in the current directory is a symbolic link.
bool isLink(const char* name);

// Whether openDataFile may come back without the file: never, always, or when it
// is a link that a mode that writes refused (told), every other failure reported.
enum class OnFailure { reportIt, returnIt, returnIfLink };

// Opens "quib." + extension into the slot. 0 when opened; when not: 1 where
// onFailure lets it come back, otherwise reportFileFailure (no return). A mode that
// writes never writes through a link of that name, and one that reads follows only a
// link of the reading account or of the directory's owner (files/links.h): a link
// refused counts as a file that cannot be opened, and is told (tellLinkRefused)
// where the mode writes or the failure is reported.
int openDataFile(std::string_view extension, const char* mode, OnFailure onFailure, int slot);
void closeDataFile(int slot);
void closeAllFiles();
// False when "quib." + extension is not there at all (a file that is there but
// cannot be read counts as there: opening it is what fails then).
bool dataFileExists(std::string_view extension);

// Whether an annual file is open in a slot: one opened by its year's extension
// (quib.96), or marked so by an opening of its own. A failure meanwhile may cost a
// report, and only then does the fatal dialog speak of data loss.
bool annualFileOpen();
// Marks the file open in the slot as an annual file.
void markAnnualFile(int slot);
// "quib." + extension, e.g. for the messages that name a file.
void dataFileName(std::string_view extension, char (&name)[10]);

// Reads the next field of the file in slot 0: up to LF, CR, "^" or "¡" (the
// terminator is consumed). At end of file the buffer is left unchanged. A field
// longer than the buffer is cut to it; the rest of the field is skipped.
void readField(std::span<char> buffer);
template <std::size_t N>
void readField(char (&buffer)[N]) { readField(std::span<char>(buffer, N)); }
// True when the file in slot 0 has no byte left (a field read has hit the end).
bool fieldFileAtEnd();
// The byte that ended the field readField took last (LF for a CR LF), EOF when the
// file ended it or there was none.
int lastFieldEnd();

void setReportYear(std::string_view yearText);

// Closes the files and forgets the year (the failure handler stays installed).
void resetDataFileState();
