// The checks of typed fields. An accepted text is left in the form the integer and
// decimal conversions read as the typed value: blanks between digits are squeezed
// out (1 234 becomes 1234), a decimal comma becomes a point, and the field keeps its
// length, padded with blanks.
#include "ui/validate.h"

#include <cstring>

#include "console/cp437.h"
#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "files/dosfile.h"
#include "ui/messages.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Joins the characters after the first one, dropping every blank between them, and
// pads the field with blanks to its old length. The first character stays where it
// is, even a blank (the conversions skip it).
void squeezeInnerBlanks(char* text) {
    const std::size_t length = std::strlen(text);
    std::size_t kept = 1;
    for (std::size_t i = 1; i < length; ++i)
        if (text[i] != ' ') text[kept++] = text[i];
    for (; kept < length; ++kept) text[kept] = ' ';
}

// A blank field reads as 0: the digit goes into the first place, the blanks stay.
void writeZero(char* text) {
    if (text[0] != '\0') text[0] = '0';
}

int reject(std::string_view message, MessagePlace place) {
    showMessage(message, place);
    return 1;
}

}  // namespace

int refuseBlank(const char* text) {
    if (!isBlankText(text)) return 0;
    showMessage("Leere Eingabe nicht möglich"_cp, MessagePlace::bottom);
    return 1;
}

int validatePositiveInteger(char* text, EmptyInput emptyInput) {
    constexpr std::string_view message = "Nur positive ganze Zahl möglich"_cp;
    if (isBlankText(text)) {
        if (emptyInput == EmptyInput::refused) return reject(message, MessagePlace::bottom);
        writeZero(text);
        return 0;
    }
    for (const char* c = text; *c != '\0'; ++c)
        if (!isDigit(*c) && *c != ' ') return reject(message, MessagePlace::bottom);
    squeezeInnerBlanks(text);
    return 0;
}

int validateYear(const char* text) {
    const long year = textToInteger(text);
    if (year < firstAcceptedYear || year > lastAcceptedYear) return reject("Jahr nur zwischen 1980 und 2079 möglich"_cp, MessagePlace::bottom);
    return 0;
}

int validateDecimal(char* text, Sign sign, MessagePlace place) {
    const std::string_view message = sign == Sign::negativeAllowed ? "Nur Dezimalzahl, auch negative, möglich"_cp
                                                     : "Nur positive Dezimalzahl möglich"_cp;
    if (isBlankText(text)) {
        writeZero(text);
        return 0;
    }
    if (!isDigit(text[0]) && !(sign == Sign::negativeAllowed && text[0] == '-')) return reject(message, place);
    int points = 0;
    for (char* c = text + 1; *c != '\0'; ++c) {
        if (*c == ',') *c = '.';
        if (*c == '.') ++points;
        if ((!isDigit(*c) && *c != '.' && *c != ' ') || points > 1) return reject(message, place);
    }
    squeezeInnerBlanks(text);
    return 0;
}

int openAnnualFileForReading() {
    switch (openAnnualFileAsItStands()) {
    case AnnualOpening::opened: return 0;
    case AnnualOpening::givenUp: return 1;
    case AnnualOpening::missing: break;
    }
    return reject("Jahresdatei nicht vorhanden, ESC bricht ab"_cp, MessagePlace::bottom);
}

namespace {

// An annual file that is missing or empty fits either form.
bool firstRecordInSettingsDateForm() {
    if (openDataFile(reportYear.extension, "r", OnFailure::returnIt, 0) != 0) return true;
    char year[5] = {};
    char departureDate[7] = {};
    readField(year);
    const bool noRecord = fieldFileAtEnd();
    if (!noRecord) readField(departureDate);
    closeDataFile(0);
    return noRecord || inSettingsDateForm(departureDate);
}

}  // namespace

int validateAnnualFileForAppending() {
    if (!firstRecordInSettingsDateForm()) return reject("Datumsformat ist falsch eingestellt!"_cp, MessagePlace::bottom);
    char name[10];
    dataFileName(reportYear.extension, name);
    if (!platform::mayAppendTo(name))
        return reject("Jahresdatei kann nicht beschrieben werden, ESC bricht ab"_cp, MessagePlace::bottom);
    return 0;
}
