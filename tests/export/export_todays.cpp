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

// Without a table in force in a year the report spends days abroad in (2022, before
// the first one delivered), its amounts would be missing: the record is reported
// and left out.
TEST(ExportTodays, ReportWithoutItsTableIsNotExported) {
    ScratchDir dir;
    dir.copyPackageData();
    TravelReport beforeTheTables = parisReport();
    exact(beforeTheTables.year, "2022");
    dir.write("quib.22", formatRecord(beforeTheTables, RecordVariant::emptying));
    const ExportResult result = runExport(dir, optionsFor("2022"));
    EXPECT_EQ(result.exitCode, exitDamagedRecords);
    EXPECT_NE(result.messages.find("Feld 1 (Jahr): die Länderliste quib.a22 für die Tage im Ausland fehlt: „2022“"),
              std::string::npos)
        << result.messages;
}

// Paris from 4 to 6 January 2027 in the form with meals per day, computed with the
// table of 2026, a breakfast on the 5th; the VAT of two receipts counted to the cent
// (1596.64 + 15.97 = 1612.61, net 124.40 + 318.00 + 10099.99 - 1612.61).
TravelReport parisIn2027() {
    TravelReport r = testing_support::parisTrip2027("9");
    typed(r.expenses[0].expenseText, "Tagung");
    exact(r.expenses[0].grossAmount, "9999.99");
    typed(r.expenses[1].expenseText, "Bahnfahrt");
    exact(r.expenses[1].grossAmount, "100");
    exact(r.expenses[1].expenseVatRate, "19");
    r.totalGross = 10542.39;
    r.totalVat = 1612.61;
    return r;
}

// A table of 2027 delivered since changes nothing of it: the stored totals still fit.
TEST(ExportTodays, MealsPerDayAndTheVatOfTheLinesToTheCent) {
    ScratchDir dir;
    dir.copyPackageData();
    dir.removeTablesAfter(2026);
    dir.write("quib.27", formatRecord(parisIn2027(), RecordVariant::emptying));
    dir.write("quib.a27", "Paris_______________ 60.00  40.00 200.00\r\nLuxemburg___________ 63.00  42.00 139.00\r\n");
    const ExportResult csv = runExport(dir, optionsFor("2027"));
    EXPECT_EQ(csv.exitCode, exitExported) << csv.messages;
    EXPECT_EQ(csv.messages, "");
    EXPECT_EQ(lineWith(csv.output, "9;"), "9;;;2027-01-04;07:00;2027-01-06;19:00;Paris;Messe;Paris;3;124,40;318,00;0;0,00;"
                                          "10099,99;10542,39;1612,61;8929,78;EUR");
    const ExportResult json = runExport(dir, optionsFor("2027", ExportFormat::json));
    EXPECT_NE(json.output.find("\"fruehstuecke\": 1,"), std::string::npos) << json.output;
    EXPECT_NE(json.output.find("\"mwst\": 1596.64"), std::string::npos);
    EXPECT_NE(json.output.find("\"mwst\": 1612.61"), std::string::npos);
}

// A record whose line 1 names no rule set, or whose meals do not cover its days,
// is named and left out.
TEST(ExportTodays, MarksThatDoNotFitTheTripAreDamage) {
    struct Case {
        const char* mark;
        const char* meals;
        const char* problem;
    };
    const std::string notTheDays = "Feld 1 (Jahr): die Mahlzeiten nach dem Jahr passen nicht zu den Tagen der Reise";
    const Case cases[] = {{"XYZ", "010", "Feld 1 (Jahr): die Kennung „XYZ“ nach dem Jahr nennt keine Regeln: „2027“"},
                          {"EUR", "01", notTheDays.c_str()},
                          {"EUR", "019", notTheDays.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meals);
        ScratchDir dir;
        dir.copyPackageData();
        TravelReport r = testing_support::parisTrip2027("9");
        exact(r.ruleMark, c.mark);
        exact(r.mealMarks, c.meals);
        dir.write("quib.27", formatRecord(r, RecordVariant::emptying));
        const ExportResult result = runExport(dir, optionsFor("2027"));
        EXPECT_EQ(result.exitCode, exitDamagedRecords);
        EXPECT_NE(result.messages.find(c.problem), std::string::npos) << result.messages;
    }
}

}  // namespace
