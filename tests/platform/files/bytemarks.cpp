// The byte marks a field reader takes its field ends from: every wanted byte of a
// block marked, at its place, and nothing beyond the end of a short last block.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "files/bytemarks.h"

namespace {

constexpr platform::MarkedBytes ends{'\n', '\r', '^', '\xAD'};

TEST(ByteMarks, EachWantedByteIsMarkedAtItsPlace) {
    std::string block(64, 'x');
    std::uint64_t expected = 0;
    const std::pair<std::size_t, char> wanted[] = {{0, '^'}, {15, '\n'}, {16, '\r'}, {31, '\xAD'}, {32, '^'}, {63, '\n'}};
    for (const auto& [at, byte] : wanted) {
        block[at] = byte;
        expected |= std::uint64_t(1) << at;
    }
    block[40] = '\x8E';  // a byte with the high bit set that is not wanted
    EXPECT_EQ(platform::markBytes(block.data(), ends), expected);
}

TEST(ByteMarks, AShortLastBlockMarksOnlyItsOwnBytes) {
    const std::string text = "ab^c\n" + std::string(58, 'y') + "^";
    for (const std::size_t size : {0u, 1u, 3u, 5u, 63u}) {
        std::uint64_t expected = 0;
        for (std::size_t i = 0; i < size; ++i)
            if (text[i] == '^' || text[i] == '\n') expected |= std::uint64_t(1) << i;
        EXPECT_EQ(platform::markLastBytes(text.data(), size, ends), expected) << size;
    }
}

}  // namespace
