// Fuzz target: a colour set file of any bytes is read up to the last set.
#include "tests/fuzz/fuzz_support.h"

#include "core/settings.h"
#include "ui/screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::enterScratchDirectory();
    settings.colourSet = 8;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::holdInput("quib.frb", data, size);
    resetScreenState();
    loadColours();
    return 0;
}
