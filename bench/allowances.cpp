// All allowances and the grand totals of a full report (four countries, meal
// deductions, overnight allowance, km money, twelve expense rows), with quib.fkt
// opened and read again at every factor lookup, as the computation does.
#include <benchmark/benchmark.h>

#include "bench/report_sample.h"
#include "core/allowances.h"

namespace {

using namespace report_sample;

void computeAllAmounts(benchmark::State& state) {
    fullReport();
    ScratchCurrentDirectory directory;
    writeFactorFile();
    for (auto _ : state) {
        computeAllowances();
        computeTotals();
        benchmark::DoNotOptimize(report.totalGross);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(computeAllAmounts)->Unit(benchmark::kMicrosecond);

void lookUpOneFactor(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    writeFactorFile();
    double hours = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factorLookup(hours));
        hours = hours >= 24.0 ? 0.5 : hours + 1.0;
    }
}
BENCHMARK(lookUpOneFactor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
