// Fuzz target: an annual file of any bytes is read record by record, each record's
// amounts are computed from its texts and the record is formatted again. Nothing
// may read or write outside a field, whatever the file holds. The file is read
// twice: as the lists read it (a sound record in one scan of the stream's
// read-ahead, any other field by field) and field by field alone; both readings
// must give the same records.
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/figures.h"
#include "core/recordtext.h"
#include "core/report.h"
#include "core/settings.h"

namespace {

FactorTable factors;

std::vector<std::string> readRecords(bool scan) {
    std::vector<std::string> records;
    setReportYear("1996");
    if (openDataFile("96", "r", OnFailure::returnIt, 0) != 0) return records;
    while (records.size() < 100 && !fieldFileAtEnd()) {
        if (!scan || !readBufferedRecord(currentReport)) {
            resetReport(currentReport);
            readField(currentReport.year);
            readRecordBody(currentReport, ReadByCaller::year, BlankFields::padded);
        }
        const ReportFigures figures = computeReportFigures(currentReport, {&settings, &factors});
        currentReport.totalGross = figures.totalGross;
        currentReport.totalVat = figures.totalVat;
        records.push_back(formatRecord(currentReport, RecordVariant::keeping));
    }
    closeDataFile(0);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::enterScratchDirectory();
    settings.dottedDateFormat = 1;
    factors = readFactorTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::holdInput("quib.96", data, size);
    if (readRecords(true) != readRecords(false)) std::abort();
    return 0;
}
