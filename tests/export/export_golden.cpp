// The fixture annual files (every kind of report, both date forms) exported in each
// form and compared byte for byte with the golden files, and the booking batch
// taken apart: its field counts, dates, character set and sums.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/report.h"
#include "tests/export/export_fixture.h"

using namespace export_fixture;

namespace {

struct GoldenCase {
    const char* year;
    ExportFormat format;
    bool expenses, decimalPoint;
    const char* golden;
};

TEST(ExportGoldenTest, EachFormOfBothFixturesIsAsGolden) {
    const GoldenCase cases[] = {
        {"1994", ExportFormat::csv, false, false, "export/reisen_94.csv"},
        {"1994", ExportFormat::csv, false, true, "export/reisen_94_international.csv"},
        {"1994", ExportFormat::csv, true, false, "export/ausgaben_94.csv"},
        {"1994", ExportFormat::json, false, false, "export/reisen_94.json"},
        {"1994", ExportFormat::json, true, false, "export/ausgaben_94.json"},
        {"1994", ExportFormat::datev, false, false, "export/buchungen_94.datev"},
        {"1995", ExportFormat::csv, false, false, "export/reisen_95.csv"},
        {"1995", ExportFormat::json, false, false, "export/reisen_95.json"},
        {"1995", ExportFormat::datev, false, false, "export/buchungen_95.datev"},
    };
    for (const GoldenCase& c : cases) {
        ScratchDir dir;
        prepare(dir, std::string(c.year).substr(2));
        ExportOptions options = optionsFor(c.year, c.format);
        options.expenses = c.expenses;
        options.decimalPoint = c.decimalPoint;
        const ExportResult result = runExport(dir, options);
        EXPECT_EQ(result.exitCode, exitExported) << c.golden;
        EXPECT_EQ(result.messages, "") << c.golden;
        testing_support::expectGolden(c.golden, result.output);
    }
}

// The export computes each record in a report of its own, with the settings and
// factors it read itself: the runtime's report and settings stay as they were, and
// settings of the other date form there change nothing.
TEST(ExportGoldenTest, TheProgramsReportAndSettingsStayAsTheyWere) {
    ScratchDir dir;
    prepare(dir, "94");
    const WorkingIn here(dir);
    resetReport(report);
    testing_support::typed(report.destination, "Hannover");
    settings = Settings{};
    settings.dottedDateFormat = 0;
    settings.routeAndMileage = 0;
    const std::string reportBefore = formatRecord(report, RecordVariant::keeping);
    std::FILE* out = std::tmpfile();
    std::string messages;
    EXPECT_EQ(exportAnnualFile(optionsFor("1994"), out, messages, exportTime()), exitExported) << messages;
    std::rewind(out);
    std::string output;
    for (int c; (c = std::fgetc(out)) != EOF;) output += char(c);
    std::fclose(out);
    testing_support::expectGolden("export/reisen_94.csv", output);
    EXPECT_EQ(formatRecord(report, RecordVariant::keeping), reportBefore);
    EXPECT_EQ(settings.dottedDateFormat, 0);
    EXPECT_EQ(settings.routeAndMileage, 0);
    EXPECT_STREQ(settings.boldOnCodes, "");
}

// The lines of a batch (CR LF) and the fields of a line (";" outside quotes).
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

long long centsOf(const std::string& amount) {
    const std::size_t comma = amount.find(',');
    return std::stoll(amount.substr(0, comma)) * 100 + std::stoll(amount.substr(comma + 1));
}

TEST(ExportGoldenTest, BookingBatchHasItsFieldCountsDatesAndCharacterSet) {
    ScratchDir dir;
    prepare(dir, "94");
    const ExportResult result = runExport(dir, optionsFor("1994", ExportFormat::datev));
    std::vector<std::string> lines = split(result.output, "\r\n");
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    const std::vector<std::string> header = fieldsOf(lines[0]);
    ASSERT_EQ(header.size(), 31u);
    EXPECT_EQ(header[0], "\"EXTF\"");
    EXPECT_EQ(header[4], "13");
    EXPECT_EQ(header[5], "20261224133000000");
    EXPECT_EQ(header[12], "19940101");  // start of the business year
    EXPECT_EQ(header[14], "19940101");  // the period: the year of the annual file
    EXPECT_EQ(header[15], "19941231");
    EXPECT_EQ(header[21], "\"DEM\"");
    EXPECT_EQ(fieldsOf(lines[1]).size(), 125u);
    // Windows-1252: "Schlüssel" with 0xFC, the dash of "Beleginfo – Art 1" as 0x96.
    EXPECT_NE(lines[1].find("Schl\xFCssel"), std::string::npos);
    EXPECT_NE(lines[1].find("Beleginfo \x96 Art 1"), std::string::npos);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        EXPECT_EQ(fields.size(), 125u) << lines[i];
        EXPECT_EQ(fields[9].size(), 4u) << lines[i];  // TTMM
    }
}

// Report 1 of the fixture as report 9 with three expenses of 1.005 DM in place of
// its one: each rounds to 1.00 (1.005 is a little below in binary), their sum of
// 3.015 to 3.02, so the cents of rounding one by one must be booked somewhere.
std::string roundingRecord() {
    const std::string file = fixture("quib.94");
    std::string record = file.substr(0, file.find('\xAD') + 1);
    const std::string row = "Bahnfahrt                     ^45.5^15\r\n^^\r\n^^\r\n";
    std::string porto;
    for (const char* n : {"1", "2", "3"}) porto += "Porto " + std::string(n) + std::string(23, ' ') + "^1.005^0\r\n";
    record.replace(record.find(row), row.size(), porto);
    record.replace(record.find("^1   \r\n"), 7, "^9   \r\n");
    return record;
}

// Every report's bookings, signed by debit and credit, add up to its total.
TEST(ExportGoldenTest, BookingsOfEachReportAddUpToItsTotal) {
    ScratchDir dir;
    prepare(dir, "94");
    dir.write("quib.94", roundingRecord() + fixture("quib.94"));
    const ExportResult bookings = runExport(dir, optionsFor("1994", ExportFormat::datev));
    const ExportResult reports = runExport(dir, optionsFor("1994", ExportFormat::csv));
    ASSERT_EQ(bookings.exitCode, exitExported) << bookings.messages;
    const std::vector<std::string> rows = split(reports.output, "\r\n");
    std::vector<long long> totals, booked;
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) totals.push_back(centsOf(fieldsOf(rows[i])[16]));
    const std::vector<std::string> lines = split(bookings.output, "\r\n");
    std::string receipt;
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        if (fields[10] != receipt) booked.push_back(0);
        receipt = fields[10];
        booked.back() += (fields[1] == "\"H\"" ? -1 : 1) * centsOf(fields[0]);
    }
    EXPECT_EQ(booked, totals);
    EXPECT_EQ(totals.front(), 85'10 + 39'00 + 260'00 + 3'02);
}

}  // namespace

namespace {

// The accounts file decides: a traveller's own contra account, and a rate without a
// VAT key booked without one and said on standard error.
TEST(ExportGoldenTest, AccountsFileGivesContraAccountsAndVatKeys) {
    ScratchDir dir;
    prepare(dir, "94");
    dir.write("quib.ktn", testing_support::toCp437("# Konten\nBerater^1234\nMandant^56\nWaehrung^DEM\nKontenrahmen^03\n"
                                                  "Tagegeld^4664\nUebernachtung^4666\nkm-Geld^4668\nAusgaben^4660\n"
                                                  "Gegenkonto^1740\nReisender^Müller, Hans^1741\nMwSt^7^8\n"));
    const ExportResult result = runExport(dir, optionsFor("1994", ExportFormat::datev));
    EXPECT_EQ(result.exitCode, exitExported);
    EXPECT_EQ(result.messages,
              "Hinweis: quib.ktn nennt keinen BU-Schlüssel für 15 %; diese Beträge sind ohne Steuerschlüssel gebucht.\n");
    const std::vector<std::string> lines = split(result.output, "\r\n");
    const std::vector<std::string> header = fieldsOf(lines[0]);
    EXPECT_EQ((std::vector<std::string>{header[10], header[11]}), (std::vector<std::string>{"1234", "56"}));
    int muller = 0, others = 0;
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        // Reports 1 and 3 of the fixture are Müller's.
        const bool ofMuller = fields[10] == "\"1\"" || fields[10] == "\"3\"";
        EXPECT_EQ(fields[7], ofMuller ? "1741" : "1740") << lines[i];
        EXPECT_EQ(fields[8], "") << lines[i];  // 15 % and 0 % have no key here
        ++(ofMuller ? muller : others);
    }
    EXPECT_GT(muller, 0);
    EXPECT_GT(others, 0);
}

}  // namespace
