// The export of a year of today's rules: a report of 2026 in EUR beside one in DM
// (entered before quib.reg said "EUR"). CSV and JSON carry each report's currency,
// the booking batch books the allowances without input tax, in EUR.
#include <gtest/gtest.h>

#include <string>

#include "tests/export/export_fixture.h"
#include "tests/support/todays_sample.h"

using namespace export_fixture;
using testing_support::exact;
using testing_support::typed;

namespace {

// Paris with one breakfast: per diem 39 + (58 - 11.60) + 39 = 124.40, nights
// 2 x 159, total 561.40.
TravelReport parisReport() {
    TravelReport r = testing_support::parisTrip2026("7", "1 ");
    r.totalGross = 561.4;
    r.totalVat = 19.0;
    return r;
}

// A day at home by the 1996 rules: 46 DM at 15 % VAT.
TravelReport dmReport() {
    TravelReport r;
    resetReport(r);
    exact(r.year, "2026");
    exact(r.number, "8");
    typed(r.destination, "Hannover");
    typed(r.purpose, "Messe");
    exact(r.stretches[0].country, "Inland");
    exact(r.stretches[0].startDate, "05.03.");
    exact(r.stretches[0].perDiemRate, " 46.00");
    exact(r.stretches[0].overnightRate, " 39.00");
    exact(r.stretches[0].countryVatRate, " 15.00");
    exact(r.departureTime, "06.00");
    exact(r.returnDate, "05.03.");
    exact(r.returnTime, "20.00");
    r.totalGross = 46.0;
    r.totalVat = 6.0;
    return r;
}

ExportResult exportOf2026(ExportFormat format) {
    ScratchDir dir;
    dir.copyPackageData();
    dir.write("quib.26", formatRecord(parisReport(), RecordVariant::emptying) +
                             formatRecord(dmReport(), RecordVariant::emptying));
    return runExport(dir, optionsFor("2026", format));
}

std::string lineWith(const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\r\n" + start);
    return at == std::string::npos ? "" : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
}

TEST(ExportTodays, CsvCarriesTheCurrencyOfEachReport) {
    const ExportResult result = exportOf2026(ExportFormat::csv);
    EXPECT_EQ(result.exitCode, exitExported);
    EXPECT_EQ(result.messages, "");
    EXPECT_NE(result.output.find(";Gesamt netto;Währung\r\n"), std::string::npos);
    EXPECT_EQ(lineWith(result.output, "7;"),
              "7;;;2026-03-02;07:00;2026-03-04;19:00;Paris;Messe;Paris;3;124,40;318,00;0;0,00;119,00;561,40;19,00;"
              "542,40;EUR");
    EXPECT_EQ(lineWith(result.output, "8;"),
              "8;;;2026-03-05;06:00;2026-03-05;20:00;Hannover;Messe;Inland;1;46,00;0,00;0;0,00;0,00;46,00;6,00;40,00;DM");
}

TEST(ExportTodays, JsonCarriesTheCurrencyAndNoVatOnTheAllowances) {
    const ExportResult result = exportOf2026(ExportFormat::json);
    EXPECT_EQ(result.exitCode, exitExported);
    const std::string paris = result.output.substr(0, result.output.find("\"nr\": \"8\""));
    EXPECT_NE(paris.find("\"waehrung\": \"EUR\""), std::string::npos);
    EXPECT_NE(paris.find("\"tagegeld\": {\n      \"brutto\": 124.4,\n      \"mwst\": 0.0,"), std::string::npos) << paris;
    EXPECT_NE(result.output.find("\"waehrung\": \"DM\""), std::string::npos);
}

TEST(ExportTodays, BookingBatchBooksTheAllowancesWithoutInputTax) {
    const ExportResult result = exportOf2026(ExportFormat::datev);
    EXPECT_EQ(result.exitCode, exitExported);
    const std::string header = result.output.substr(0, result.output.find("\r\n"));
    EXPECT_NE(header.find(";\"EUR\";"), std::string::npos) << header;
    // Amount, debit, currency, account, contra account, no VAT key, receipt date and number.
    EXPECT_TRUE(lineWith(result.output, "124,40;").starts_with("124,40;\"S\";\"EUR\";;;\"\";4664;1740;\"\";0403;\"7\";"));
    EXPECT_TRUE(lineWith(result.output, "318,00;").starts_with("318,00;\"S\";\"EUR\";;;\"\";4666;1740;\"\";0403;\"7\";"));
    EXPECT_TRUE(lineWith(result.output, "119,00;").starts_with("119,00;\"S\";\"EUR\";;;\"\";4660;1740;\"9\";0403;\"7\";"));
}

// Without the table of a year the report spends days abroad in, its amounts would be
// missing: the record is reported and left out.
TEST(ExportTodays, ReportWithoutItsTableIsNotExported) {
    ScratchDir dir;
    dir.copyPackageData();
    TravelReport intoNextYear = parisReport();
    exact(intoNextYear.stretches[0].startDate, "30.12.");
    exact(intoNextYear.returnDate, "02.01.");
    dir.write("quib.26", formatRecord(intoNextYear, RecordVariant::emptying));
    const ExportResult result = runExport(dir, optionsFor("2026"));
    EXPECT_EQ(result.exitCode, exitDamagedRecords);
    EXPECT_NE(result.messages.find("die Länderliste quib.a27 für die Tage im Ausland fehlt: „2026“"), std::string::npos)
        << result.messages;
}

}  // namespace
