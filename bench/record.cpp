// Reading and appending one record over an annual file of 10,000 records. The
// append always flushes to the disk, as a safe append must. It runs on the disk and
// on a file system in memory (where the flush costs no device time, so that figure
// is the program's own work); the flush of one record's bytes is measured alone too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/report_sample.h"
#include "core/report.h"
#include "core/settings.h"
#include "files/dosfile.h"
#include "ui/validate.h"

namespace {

using namespace report_sample;

constexpr int annualFileRecords = 10000;

// quib.96 with 10,000 records of the full report, numbered 1 to 10,000.
void writeAnnualFile() {
    std::string records;
    for (int i = 1; i <= annualFileRecords; ++i) {
        std::snprintf(currentReport.number, sizeof currentReport.number, "%d", i % 10000);
        records += formatRecord(currentReport, RecordVariant::keeping);
    }
    std::FILE* file = platform::openDosFile("quib.96", "w");
    std::fwrite(records.data(), 1, records.size(), file);
    std::fclose(file);
}

void readRecord(benchmark::State& state) {
    setUpFullReport();
    ScratchCurrentDirectory directory;
    writeAnnualFile();
    openAnnualFileForReading();
    for (auto _ : state) {
        currentReport.year[0] = '\0';
        readField(currentReport.year);
        if (currentReport.year[0] == '\0') {
            state.PauseTiming();
            closeDataFile(0);
            openAnnualFileForReading();
            readField(currentReport.year);
            state.ResumeTiming();
        }
        readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
        benchmark::DoNotOptimize(currentReport.totalGross);
    }
    closeDataFile(0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readRecord)->Unit(benchmark::kMicrosecond);

void formatRecordOnly(benchmark::State& state) {
    setUpFullReport();
    for (auto _ : state) benchmark::DoNotOptimize(formatRecord(currentReport, RecordVariant::emptying));
}
BENCHMARK(formatRecordOnly)->Unit(benchmark::kMicrosecond);

// The whole append: open for appending, format, one write, flush, close; argument 0
// on the disk, 1 in memory.
void appendRecordToAnnualFile(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    setUpFullReport();
    ScratchCurrentDirectory directory(inMemory ? memoryFileSystem() : fs::temp_directory_path());
    writeAnnualFile();
    for (auto _ : state) appendRecord(currentReport);
    state.SetLabel(inMemory ? "in memory" : "on the disk");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(appendRecordToAnnualFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The device cost alone: the bytes of one record written to the open annual file
// and flushed to the disk.
void flushOneRecordToDisk(benchmark::State& state) {
    setUpFullReport();
    ScratchCurrentDirectory directory;
    writeAnnualFile();
    const std::string record = formatRecord(currentReport, RecordVariant::emptying);
    std::FILE* file = platform::openDosFile("quib.96", "a");
    for (auto _ : state) {
        std::fwrite(record.data(), 1, record.size(), file);
        platform::flushToDisk(file);
    }
    std::fclose(file);
}
BENCHMARK(flushOneRecordToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
