// The printout of one report and a batch of 1,000 printouts, through the real
// printer stream into the fallback file lpt1.prn of a scratch directory.
// The report is the full sample report with its amounts computed: three further
// countries with meal deductions, km money, overnight allowance, twelve expense rows,
// printed with the 7-bit character set, printer codes, a left margin and the VAT
// split on a second page.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "bench/report_sample.h"
#include "core/figures.h"
#include "printouts/printout.h"

namespace {

using namespace report_sample;

// In the scratch directory: the sample report, every printer setting on, and the
// figures computed from the report as the entry flow hands them to the printout.
ReportFigures prepareFullPrintout() {
    setUpFullReport();
    fullPrinterSettings();
    writeFactorFile();
    const FactorTable factors = readFactorTable();
    return computeReportFigures(currentReport, {&settings, &factors});
}

void printOneReport(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    const ReportFigures figures = prepareFullPrintout();
    std::int64_t printed = 0;
    for (auto _ : state) {
        printReport(currentReport, figures);
        // Keep the file small; the removal is counted in, once per 1,000 printouts.
        if (++printed % 1000 == 0) fs::remove("lpt1.prn");
    }
    state.SetItemsProcessed(printed);
}
BENCHMARK(printOneReport)->Unit(benchmark::kMicrosecond);

void printBatchOf1000(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    const ReportFigures figures = prepareFullPrintout();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) printReport(currentReport, figures);
        state.PauseTiming();
        state.counters["file_bytes"] = double(fs::file_size("lpt1.prn"));
        fs::remove("lpt1.prn");
        state.ResumeTiming();
    }
}
BENCHMARK(printBatchOf1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
