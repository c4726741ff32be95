// Fuzz target: a help file of any bytes is searched for a page and the page drawn.
#include "tests/fuzz/fuzz_support.h"

#include "ui/help.h"
#include "ui/screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::holdInput("quib.hlf", data, size);
    if (findHelpPage("201quib.") == 0) restoreArea(1);
    (void)findHelpPage("435quib.");
    return 0;
}
