// PDF printouts: a year list of 20 condensed pages rendered from its printer bytes,
// one report printed into a PDF folder through the real printer stream, and the
// heap a rendering holds at its peak for a short and a long job (bounded by a page,
// not by the job).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/report_sample.h"
#include "core/figures.h"
#include "printing/pdfrender.h"
#include "printouts/printout.h"

namespace {

using namespace report_sample;

const platform::PrintRendering listCodes{"\x1b\x45", "\x1b\x46", "\x0f", "\x12", false};

// The printer bytes of a year list of `pages` pages: condensed print, a bold title,
// 53 report lines of 126 columns a page behind a margin of 6 blanks.
std::string yearListBytes(int pages) {
    std::string bytes = "\x0f      " + std::string(126, '\xcd') + "\r\n      \x1b\x45" +
                        std::string(45, ' ') + "Jahres-Reiseabrechnung 1996\x1b\x46\r\n";
    char line[160];
    for (int page = 1; page <= pages; ++page) {
        for (int row = 0; row < 53; ++row) {
            std::snprintf(line, sizeof line,
                          "      %4d  02.05.96 08.00  06.05.96 17.30  %-30s %-30s %9.2f %9.2f\r\n",
                          page * 53 + row, "M\x81ller, J\x94rg", "Messebesuch Hannover", 574.0, 33.95);
            bytes += line;
        }
        bytes += "\f";
    }
    return bytes + "\x12";
}

// Output that keeps nothing but counts the bytes and the heap in use at its peak.
struct CountingOutput {
    std::size_t bytes = 0;
    std::size_t peakHeap = 0;
};

bool countOutput(void* target, const unsigned char*, unsigned int length) {
    auto& output = *static_cast<CountingOutput*>(target);
    output.bytes += length;
    output.peakHeap = std::max(output.peakHeap, mallinfo2().uordblks);
    return true;
}

CountingOutput renderToMemory(const std::string& bytes) {
    CountingOutput output;
    platform::PdfDocument* document = platform::startPdf(countOutput, &output, listCodes);
    platform::printOnPdf(*document, bytes);
    platform::finishPdf(document);
    return output;
}

void renderYearList(benchmark::State& state) {
    const std::string bytes = yearListBytes(int(state.range(0)));
    renderToMemory(bytes);  // fonts found once, as in a running program
    CountingOutput last;
    for (auto _ : state) last = renderToMemory(bytes);
    state.counters["pdf_bytes"] = double(last.bytes);
}
BENCHMARK(renderYearList)->Arg(20)->Unit(benchmark::kMillisecond);

// The heap at the peak of a rendering, above what the program held before it.
void peakHeapOfARendering(benchmark::State& state) {
    const std::string bytes = yearListBytes(int(state.range(0)));
    renderToMemory(bytes);
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        peak = renderToMemory(bytes).peakHeap - before;
    }
    state.counters["peak_heap_kB"] = double(peak) / 1024;
}
BENCHMARK(peakHeapOfARendering)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

// One report through printReport into a PDF folder: rendered, flushed to the disk
// (fsync, a device cost) and named.
void printOneReportToPdf(benchmark::State& state) {
    ScratchCurrentDirectory directory;
    setUpFullReport();
    fullPrinterSettings();
    writeFactorFile();
    const FactorTable factors = readFactorTable();
    const ReportFigures figures = computeReportFigures(currentReport, {&settings, &factors});
    fs::create_directory("pdf");
    std::FILE* routes = std::fopen("quib.prt", "w");
    std::fputs("LPT1 pdf pdf\r\n", routes);
    std::fclose(routes);
    for (auto _ : state) {
        printReport(currentReport, figures);
        state.PauseTiming();
        fs::remove_all("pdf");
        fs::create_directory("pdf");
        state.ResumeTiming();
    }
}
BENCHMARK(printOneReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
