// Shared set-up of the file-reader fuzz targets: each runs in a scratch directory
// of its own, and the data files it reads (the fuzz input under test and a valid
// quib.fkt) are held in memory, so that a run does no disk work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

#include "files/dosfile.h"

namespace fuzz_support {

inline char scratchDirectory[] = "/tmp/quibfuzz-XXXXXX";

inline void removeScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDirectory, ignored);
}

// Nothing should reach the scratch directory; it keeps a stray write out of the
// directory the fuzzer was started in.
inline void enterScratchDirectory() {
    if (mkdtemp(scratchDirectory) == nullptr || chdir(scratchDirectory) != 0) std::abort();
    std::atexit(removeScratchDirectory);
    platform::holdFileInMemory(
        "quib.fkt", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0.3\r\n0.3\r\n0.5\r\n0.5\r\n0.8\r\n0.8\r\n1\r\n");
}

// The fuzz input as the data file `name`.
inline void holdInput(const char* name, const std::uint8_t* data, std::size_t size) {
    platform::holdFileInMemory(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz_support
