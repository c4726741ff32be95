// Conversions of texts for the exported files.
#include "export/encoding.h"

#include <array>
#include <cstring>

#include "console/cp437.h"

namespace {

// The code points of the Windows-1252 bytes 0x80 to 0x9F (0 where the byte is unused);
// the bytes 0xA0 to 0xFF are the Latin-1 code points of the same value.
constexpr std::array<char32_t, 32> windows1252Specials = {
    U'€', 0,     U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0,     U'Ž', 0,
    0,     U'‘', U'’', U'“', U'”', U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0,     U'ž', U'Ÿ',
};

int windows1252Byte(long codePoint) {
    if (codePoint < 0) return '?';
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
    for (std::size_t i = 0; i < windows1252Specials.size(); ++i)
        if (windows1252Specials[i] != 0 && windows1252Specials[i] == char32_t(codePoint)) return int(0x80 + i);
    return '?';
}

}  // namespace

void assignFieldAsUtf8(std::string& out, const char* cp437Field) {
    out.clear();
    std::string_view text(cp437Field, std::strlen(cp437Field));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    cp437::appendAsUtf8(out, text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string fieldToUtf8(const char* cp437Field) {
    std::string out;
    assignFieldAsUtf8(out, cp437Field);
    return out;
}

char windows1252At(std::string_view utf8, std::size_t& pos) {
    const char byte = utf8[pos];
    if ((byte & 0x80) == 0) {
        ++pos;
        return byte;
    }
    return char(windows1252Byte(cp437::decodeUtf8(utf8, pos)));
}

void appendAsWindows1252(std::string& out, std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) out += windows1252At(utf8, pos);
}

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendAsWindows1252(out, utf8);
    return out;
}
