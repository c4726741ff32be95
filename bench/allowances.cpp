// All allowances and the grand totals of a full report (four countries, meal
// deductions, overnight allowance, km money, twelve expense rows) from the factors
// of quib.fkt read once, and against it the reading of quib.fkt, which a run does
// once.
#include <benchmark/benchmark.h>

#include "bench/report_sample.h"
#include "core/figures.h"

namespace {

using namespace report_sample;

void computeAllAmounts(benchmark::State& state) {
    setUpFullReport();
    ScratchCurrentDirectory directory;
    writeFactorFile();
    const FactorTable factors = readFactorTable();
    for (auto _ : state) {
        const ReportFigures figures = computeReportFigures(currentReport, {&settings, &factors});
        benchmark::DoNotOptimize(figures.totalGross);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(computeAllAmounts)->Unit(benchmark::kMicrosecond);

void readTheFactorFile(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    writeFactorFile();
    for (auto _ : state) benchmark::DoNotOptimize(readFactorTable());
}
BENCHMARK(readTheFactorFile)->Unit(benchmark::kMicrosecond);

void lookUpOneFactor(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    writeFactorFile();
    const FactorTable factors = readFactorTable();
    double hours = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factorLookup(factors, hours));
        hours = hours >= 24.0 ? 0.5 : hours + 1.0;
    }
}
BENCHMARK(lookUpOneFactor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
