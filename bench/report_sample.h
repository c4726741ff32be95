// Shared by the record, allowance and printout benchmarks: the full sample report of
// tests/support (three further countries, meal deductions, km money, overnight
// allowance, twelve expense rows) with its settings, the settings of a printer with
// everything on, the factor file, and a scratch directory as the current directory,
// where the data files are.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/cp437.h"
#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/report.h"
#include "core/settings.h"
#include "tests/support/sample_reports.h"

namespace report_sample {

namespace fs = std::filesystem;

// The full sample report as the program's report, with the settings it is entered
// with: dotted dates, km money and report numbers.
inline void setUpFullReport() {
    settings = Settings{};
    settings.dottedDateFormat = settings.routeAndMileage = settings.reportNumbers = 1;
    currentReport = sample_reports::fullReport();
    setReportYear(currentReport.year);
}

// On top of the report's settings: several travellers, printer codes, a left margin,
// the 7-bit character set, box lines and the VAT split on LPT1; the company header
// and today's date for the printout.
inline void fullPrinterSettings() {
    settings.multipleTravellers = settings.printerCodesOn = settings.leftMarginOn = 1;
    settings.sevenBitCharset = settings.boxLinesOnPrint = settings.vatSplit = 1;
    storeText(settings.boldOnCodes, "27 69 ");
    storeText(settings.boldOffCodes, "27 70 ");
    storeText(settings.leftMargin, "5");
    storeText(settings.printerPort, "LPT1");
    buildMarginText();
    storeText(headerLines.line1, "Muster GmbH, Hauptstraße 1"_cp.data());
    storeText(headerLines.line2, "80331 München"_cp.data());
    storeText(dates.today, "10.05.96");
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
