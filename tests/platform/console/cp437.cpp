// Code page 437 <-> Unicode.
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(std::uint8_t(byte))), byte) << byte;
}

TEST(Cp437, KnownCodes) {
    const struct {
        char32_t character;
        int code;
    } codes[] = {{U'ä', 132}, {U'ü', 129}, {U'ß', 225}, {U'Ä', 142}, {U'╔', 201}, {U'═', 205}, {U'¡', 173}, {U'€', -1}};
    for (const auto& entry : codes) EXPECT_EQ(cp437::fromUnicode(entry.character), entry.code) << entry.code;
}

TEST(Cp437, LiteralsBecomeTheirBytes) {
    constexpr std::string_view text = "Rückkehr"_cp;
    ASSERT_EQ(text.size(), 8u);
    EXPECT_EQ(std::uint8_t(text[1]), 129);
    EXPECT_EQ(text.substr(2), "ckkehr");
    EXPECT_EQ(text.data()[text.size()], '\0');
}

}  // namespace
