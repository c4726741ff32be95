// Fuzz target: quib.zwi of any bytes is read as the memory of the last report and
// merged into a new one.
#include "tests/fuzz/fuzz_support.h"

#include "core/report.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::enterScratchDirectory();
    platform::holdFileInMemory("quib.zwn", "");  // where the new memory is written first
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::holdInput("quib.zwi", data, size);
    resetReportState();
    resetReport(currentReport);
    readLastInputs();
    char number[5];
    nextReportNumber(number);
    writeLastInputs();
    return 0;
}
