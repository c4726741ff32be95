// Reading one record from its text: every field must end with the character the
// layout puts after it, so a missing or surplus field is found where it is instead
// of shifting every later field, and no field is cut silently.
#include "common/recordtext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "common/numbers.h"
#include "common/recordform.h"

namespace {

// Room for a total as the general conversion writes it ("-1.2345678e+007").
constexpr std::size_t totalTextSize = 32;

// The bytes that end a field, as a table: the scanner looks at every byte of a file.
constexpr std::array<bool, 256> fieldEnds = [] {
    std::array<bool, 256> ends{};
    for (const char c : {lineEnd, '\r', fieldSeparator, recordTerminator}) ends[std::uint8_t(c)] = true;
    return ends;
}();

bool endsField(char c) { return fieldEnds[std::uint8_t(c)]; }

// Where the reading of a record's text stands.
struct FieldScanner {
    std::string_view text;
    std::size_t pos = 0;
    int field = 0;
    RecordReading reading{};
};

bool failAt(FieldScanner& scanner, RecordFault fault, std::size_t start) {
    scanner.reading = {fault, scanner.field, start};
    return false;
}

// Reads the next field into the buffer; false when it is not ended by `expected`.
// The scan works on locals: a store into the buffer might alias the scanner and
// would otherwise make every byte reload and store the position.
bool takeField(FieldScanner& s, std::span<char> buffer, char expected) {
    ++s.field;
    const std::string_view text = s.text;
    const std::size_t start = s.pos;
    const std::size_t room = buffer.size() - 1;
    std::size_t pos = start;
    while (pos < text.size() && !endsField(text[pos])) ++pos;
    const std::size_t length = pos - start;
    // Copied after the scan, as far as the buffer has room: a scan without stores
    // runs on registers alone.
    std::copy_n(text.data() + start, std::min(length, room), buffer.data());
    s.pos = pos;
    if (pos == text.size() || length > room) {
        // A field that is not taken stays empty, whatever of it was copied.
        std::fill(buffer.begin(), buffer.end(), '\0');
        return failAt(s, pos == text.size() ? RecordFault::noEndMark : RecordFault::fieldTooLong, start);
    }
    buffer[length] = '\0';
    const char found = text[pos] == '\r' ? lineEnd : text[pos];
    ++s.pos;
    if (found == expected) return true;
    // A line end or the end mark where a separator belongs: fields are missing.
    if (expected == fieldSeparator || found == recordTerminator) return failAt(s, RecordFault::missingFields, start);
    return failAt(s, RecordFault::extraFields, start);
}

}  // namespace

RecordReading readRecordText(std::string_view text, TravelReport& r) {
    r = TravelReport{};
    FieldScanner scanner{text};
    bool good = true;
    forEachRecordField(r, [&](std::span<char> field, char terminator) {
        good = good && takeField(scanner, field, terminator);
    });
    char gross[totalTextSize] = {}, vat[totalTextSize] = {};
    good = good && takeField(scanner, gross, fieldSeparator) && takeField(scanner, vat, recordTerminator);
    r.totalGross = textToDouble(gross);
    r.totalVat = textToDouble(vat);
    padBlankFields(r);
    return good ? RecordReading{} : scanner.reading;
}

namespace {

std::string stretchName(int stretch) {
    return stretch == 0 ? "Abreiseland" : "Neues Land " + std::to_string(stretch);
}

std::string expenseName(const char* item, int row) { return std::string(item) + " Ausgabe " + std::to_string(row); }

}  // namespace

std::string recordFieldName(int field) {
    static const char* const page1[] = {"Rückkehrdatum", "Nummer", "Name", "Abteilung", "Reiseziel", "Reiseanlaß"};
    static const char* const stretchItems[] = {"Land", "Tagegeldsatz", "Übernachtungssatz", "MwSt.-Satz"};
    static const char* const expenseItems[] = {"Text", "Betrag", "MwSt.-Satz"};
    static const char* const tail[] = {"km-Stand Abfahrt", "km-Stand Rückkehr", "km-Satz", "km-MwSt.-Satz",
                                       "Übernachtungspauschale", "Tagegeld auf Null", "eintägig",
                                       "Gesamt brutto", "Gesamt MwSt."};
    if (field < 1 || field > recordFieldCount) return "Feld " + std::to_string(field);
    if (field == 1) return "Jahr";
    if (field == 2) return "Abreisedatum";
    if (field <= 6) return "Beginn " + stretchName(field - 2);
    if (field <= 12) return page1[field - 7];
    if (field <= 32) return std::string(stretchItems[(field - 13) % 4]) + " " + stretchName((field - 13) / 4);
    if (field <= 42) return ((field - 33) % 2 == 0 ? "Frühstücke " : "Mittag-/Abendessen ") + stretchName((field - 33) / 2);
    if (field == 43) return "Abreisezeit";
    if (field == 44) return "Rückkehrzeit";
    if (field <= 104) return expenseName(expenseItems[(field - 45) % 3], (field - 45) / 3 + 1);
    return tail[field - 105];
}
