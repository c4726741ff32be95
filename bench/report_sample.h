// Shared by the record, allowance and printout benchmarks: a full report (three
// further countries, meal deductions, km money, overnight allowance, twelve expense
// rows), the settings of a printer with everything on, the factor file, and a scratch
// directory as the current directory, where the data files are.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/calendar.h"
#include "console/cp437.h"
#include "core/report.h"
#include "core/settings.h"

namespace report_sample {

namespace fs = std::filesystem;

template <std::size_t N>
void fill(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%-*.*s", int(N - 1), int(N - 1), text);
}

template <std::size_t N>
void exact(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

inline void fullReport() {
    settings = Settings{};
    settings.dottedDateFormat = settings.routeAndMileage = settings.reportNumbers = 1;
    resetReport(report);
    exact(report.year, "1996");
    setReportYear(report.year);
    exact(report.number, "42");
    fill(report.travellerName, "Jörg Müller"_cp.data());
    fill(report.department, "Außendienst"_cp.data());
    fill(report.purpose, "Kundenbesuche und Messe");
    fill(report.destination, "Zürich, Wien, Mailand"_cp.data());
    const char* countries[] = {"Inland", "Schweiz", "Österreich"_cp.data(), "Italien"};
    const char* starts[] = {"02.05.", "03.05.", "05.05.", "07.05."};
    const char* rates[] = {"46", "52", "50", "48"};
    for (int i = 0; i < 4; ++i) {
        Stretch& stretch = report.stretches[i];
        fill(stretch.country, countries[i]);
        exact(stretch.startDate, starts[i]);
        exact(stretch.perDiemRate, rates[i]);
        exact(stretch.overnightRate, "39");
        exact(stretch.countryVatRate, i == 0 ? "0" : "7.5");
        fill(stretch.breakfasts, i % 2 ? "1" : "0");
        fill(stretch.mainMeals, i % 3 ? "2" : "0");
    }
    exact(report.departureTime, "07.30");
    exact(report.returnDate, "09.05.");
    exact(report.returnTime, "19.45");
    fill(report.kmAtDeparture, "12000");
    fill(report.kmAtReturn, "14350");
    fill(report.kmRate, "0.52");
    fill(report.kmVatRate, "15");
    exact(report.overnightAllowance, "j");
    for (int row = 0; row < 12; ++row) {
        char text[31];
        std::snprintf(text, sizeof text, "Beleg %d Hotel und Bahn", row + 1);
        fill(report.expenses[row].expenseText, text);
        std::snprintf(text, sizeof text, "%.2f", 12.5 * (row + 1));
        fill(report.expenses[row].grossAmount, text);
        fill(report.expenses[row].expenseVatRate, row % 3 == 0 ? "15" : "7");
    }
    report.totalGross = 2345.67;
    report.totalVat = 123.45;
}

// On top of the report's settings: several travellers, printer codes, a left margin,
// the 7-bit character set, box lines and the VAT split on LPT1; the company header
// and today's date for the printout.
inline void fullPrinterSettings() {
    settings.multipleTravellers = settings.printerCodesOn = settings.leftMarginOn = 1;
    settings.sevenBitCharset = settings.boxLinesOnPrint = settings.vatSplit = 1;
    exact(settings.boldOnCodes, "27 69 ");
    exact(settings.boldOffCodes, "27 70 ");
    exact(settings.leftMargin, "5");
    exact(settings.printerPort, "LPT1");
    buildMarginText();
    exact(headerLines.line1, "Muster GmbH, Hauptstraße 1"_cp.data());
    exact(headerLines.line2, "80331 München"_cp.data());
    exact(dates.today, "10.05.96");
}

// quib.fkt in the current directory: the per diem factors for 0 to 24 hours.
inline void writeFactorFile() {
    std::FILE* file = std::fopen("quib.fkt", "w");
    std::fputs("0\n0\n0\n0\n0\n0\n0\n0.3\n0.3\n0.5\n0.5\n0.8\n0.8\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", file);
    std::fclose(file);
}

// A file system in memory where there is one: writing there and flushing costs no
// device time, so a benchmark run there shows the program's own work.
inline fs::path memoryFileSystem() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// A scratch directory (in the temporary directory on the disk, unless another base
// is given) as the current directory for the time of one benchmark.
struct ScratchCurrentDirectory {
    fs::path previous = fs::current_path();
    fs::path path;
    explicit ScratchCurrentDirectory(const fs::path& base = fs::temp_directory_path()) {
        std::string pattern = (base / "quibbench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        fs::current_path(path);
    }
    ~ScratchCurrentDirectory() {
        fs::current_path(previous);
        fs::remove_all(path);
    }
    ScratchCurrentDirectory(const ScratchCurrentDirectory&) = delete;
    ScratchCurrentDirectory& operator=(const ScratchCurrentDirectory&) = delete;
};

}  // namespace report_sample
