// Terminal input bytes -> PC key codes.
#include "console/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::keys::decodeKey;
using platform::keys::Decoded;

struct Case {
    std::string bytes;
    bool complete;
    int key;
    std::size_t length;
};

const std::vector<Case> cases = {
    // characters and control keys
    {"a", false, 'a', 1},
    {"\r", false, 13, 1},
    {"\n", false, 13, 1},
    {"\x7f", false, 8, 1},
    {"\b", false, 8, 1},
    {"\t", false, 9, 1},
    {"\x03", false, 3, 1},
    {std::string(1, '\0'), false, 0, 1},
    {"ä", false, 132, 2},
    {"ß", false, 225, 2},
    {"Ü", false, 154, 2},
    {"€", false, 0, 3},         // no CP437 code: dropped
    {"\xC3", false, 0, 0},      // first byte of "ä": wait for the second
    {"\xC3", true, 0, 1},
    {"\xC3x", false, 0, 1},     // broken UTF-8
    // Esc alone, and before another key
    {"\x1b", false, 0, 0},
    {"\x1b", true, 27, 1},
    {"\x1bx", false, 27, 1},
    {"\x1b\x1b", false, 27, 1},
    // cursor keys, normal and application mode
    {"\x1b[A", false, extendedKey(72), 3},
    {"\x1bOA", false, extendedKey(72), 3},
    {"\x1b[B", false, extendedKey(80), 3},
    {"\x1b[C", false, extendedKey(77), 3},
    {"\x1b[D", false, extendedKey(75), 3},
    {"\x1b[Aa", false, extendedKey(72), 3},
    // Home and End in their many forms (xterm, tmux, rxvt, Linux console)
    {"\x1b[H", false, extendedKey(71), 3},
    {"\x1bOH", false, extendedKey(71), 3},
    {"\x1b[1~", false, extendedKey(71), 4},
    {"\x1b[7~", false, extendedKey(71), 4},
    {"\x1b[F", false, extendedKey(79), 3},
    {"\x1bOF", false, extendedKey(79), 3},
    {"\x1b[4~", false, extendedKey(79), 4},
    {"\x1b[8~", false, extendedKey(79), 4},
    {"\x1b[2~", false, extendedKey(82), 4},
    {"\x1b[3~", false, extendedKey(83), 4},
    {"\x1b[5~", false, extendedKey(73), 4},
    {"\x1b[6~", false, extendedKey(81), 4},
    // function keys
    {"\x1bOP", false, extendedKey(59), 3},
    {"\x1bOS", false, extendedKey(62), 3},
    {"\x1b[11~", false, extendedKey(59), 5},
    {"\x1b[14~", false, extendedKey(62), 5},
    {"\x1b[15~", false, extendedKey(63), 5},
    {"\x1b[17~", false, extendedKey(64), 5},
    {"\x1b[21~", false, extendedKey(68), 5},
    {"\x1b[[A", false, extendedKey(59), 4},
    {"\x1b[[E", false, extendedKey(63), 4},
    // with modifiers: the PC's own scan codes
    {"\x1b[1;5D", false, extendedKey(115), 6},
    {"\x1b[1;2P", false, extendedKey(84), 6},
    {"\x1b[3;3~", false, extendedKey(163), 6},
    {"\x1b[Z", false, extendedKey(15), 3},
    // keypad in application mode
    {"\x1bOM", false, 13, 3},
    {"\x1bOq", false, '1', 3},
    // sequences no screen knows: dropped whole
    {"\x1b[25~", false, 0, 5},
    {"\x1b[?1;2c", false, 0, 7},
    {"\x1b[1", false, 0, 0},
    {"\x1b[1", true, 0, 3},
};

TEST(KeyDecoding, BytesGiveThePcKeyCodes) {
    for (const Case& c : cases) {
        const Decoded decoded = decodeKey(c.bytes, c.complete);
        EXPECT_EQ(decoded.key, c.key) << "bytes of case " << &c - cases.data();
        EXPECT_EQ(decoded.length, c.length) << "bytes of case " << &c - cases.data();
    }
}

TEST(KeyDecoding, SequencesOfTheTerminalDescriptionComeFirst) {
    const std::vector<platform::keys::Sequence> known = {{"\x1b[@", extendedKey(82)}, {"\x1b[1~", extendedKey(83)}};
    EXPECT_EQ(decodeKey("\x1b[@", false, known).key, extendedKey(82));
    EXPECT_EQ(decodeKey("\x1b[1~", false, known).key, extendedKey(83));
    EXPECT_EQ(decodeKey("\x1b[", false, known).length, 0u);
}

}  // namespace
