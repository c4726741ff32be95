// Fuzz target: an annual file of any bytes is read record by record, each record's
// amounts are computed from its texts and the record is formatted again. Nothing
// may read or write outside a field, whatever the file holds.
#include "tests/fuzz/fuzz_support.h"

#include "core/figures.h"
#include "core/report.h"
#include "core/settings.h"

namespace {

FactorTable factors;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::enterScratchDirectory();
    settings.dottedDateFormat = 1;
    factors = readFactorTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::holdInput("quib.96", data, size);
    setReportYear("1996");
    if (openDataFile("96", "r", OnFailure::returnIt, 0) != 0) return 0;
    for (int records = 0; records < 100 && !fieldFileAtEnd(); ++records) {
        resetReport(report);
        readField(report.year);
        readRecordBody(report, ReadByCaller::year, BlankFields::padded);
        const ReportFigures figures = computeReportFigures(report, {&settings, &factors});
        report.totalGross = figures.totalGross;
        report.totalVat = figures.totalVat;
        (void)formatRecord(report, RecordVariant::keeping);
    }
    closeDataFile(0);
    return 0;
}
