// The records of an annual file read the fast way (readBufferedRecord where it takes
// a record, field by field where it does not) are the very records that readField
// and readRecordBody read alone: sound ones, damaged ones, and those that lie across
// the end of the stream's buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recordform.h"
#include "core/recordtext.h"
#include "core/report.h"
#include "tests/core/report_fixture.h"

using namespace report_fixture;

namespace {

// A sound record of 1996 whose destination tells it apart.
std::string soundRecord(const std::string& destination) {
    std::string record = "1996\r\n02.05.^^^^^03.05.^7\r\nErika Muster^Vertrieb\r\n" + destination + "\r\nMesse\r\n";
    record += "Inland^46^39^0\r\n^^^\r\n^^^\r\n^^^\r\n^^^\r\n";
    record += "0 ^0 ^^^^^^^^^08.00^17.30\r\n";
    for (int row = 0; row < expenseRowCount; ++row) record += row == 0 ? "Bahn^45.50^15\r\n" : "^^\r\n";
    record += "12000^12500^0.52^15\r\nj^n^n\r\n259.5^25.25\xAD";
    return record;
}

std::string replaced(std::string text, const std::string& what, const std::string& by) {
    return text.replace(text.find(what), what.size(), by);
}

struct Reading {
    std::vector<std::string> fields;  // every field of every record, whole buffers
    int scanned = 0;                  // records readBufferedRecord took
};

void keepFields(const TravelReport& r, Reading& reading) {
    forEachRecordField(r, [&](std::span<const char> field, char) { reading.fields.emplace_back(field.data(), field.size()); });
    reading.fields.push_back(std::to_string(r.totalGross) + " " + std::to_string(r.totalVat));
}

// The records of quib.96 as the lists read them, with or without the scan.
Reading readAll(const ScratchDir& dir, bool scan) {
    const WorkingIn here(dir);
    Reading reading;
    setReportYear("1996");
    EXPECT_EQ(openDataFile(reportYear.extension, "r", OnFailure::returnIt, 0), 0);
    while (!fieldFileAtEnd()) {
        if (scan && readBufferedRecord(currentReport)) {
            ++reading.scanned;
            keepFields(currentReport, reading);
            continue;
        }
        currentReport = TravelReport{};
        readField(currentReport.year);
        if (currentReport.year[0] == '\0' && fieldFileAtEnd()) break;
        readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
        keepFields(currentReport, reading);
    }
    closeDataFile(0);
    return reading;
}

struct ScanCase {
    const char* name;
    std::string file;
    int scanned;  // -1: most records, not counted exactly
};

TEST(RecordScan, ReadsWhatTheFieldReaderReads) {
    const std::string a = soundRecord("Hannover"), b = soundRecord("Kiel");
    std::string many;
    for (int i = 0; i < 300; ++i) many += soundRecord("Ziel " + std::to_string(i));
    const ScanCase cases[] = {
        {"sound", a + b, 2},
        {"overlong field", replaced(a, "Hannover", std::string(70, 'H')) + b, 1},
        // The fields of the next record fill the damaged one: none is whole after it.
        {"missing field", replaced(a, "^46^39^0", "^46^39") + b, 0},
        {"extra field", replaced(a, "^46^39^0", "^46^39^0^9") + b, 0},
        {"lone carriage return", replaced(a, "Messe", "Mes\rse") + b, 0},
        {"no byte of a field", replaced(a, "Messe", std::string("Me\0se", 5)) + b, 2},
        {"cut off", a + b.substr(0, 200), 1},
        {"line end after the last", a + "\r\n", 1},
        {"end of text inside", a + "\x1A" + b, 1},
        {"across the buffer's end", many, -1},
    };
    for (const ScanCase& c : cases) {
        ScratchDir dir;
        dir.write("quib.96", c.file);
        const Reading fast = readAll(dir, true), fieldByField = readAll(dir, false);
        EXPECT_EQ(fast.fields, fieldByField.fields) << c.name;
        if (c.scanned >= 0) EXPECT_EQ(fast.scanned, c.scanned) << c.name;
        else EXPECT_GT(fast.scanned, 290) << c.name;
    }
}

}  // namespace
