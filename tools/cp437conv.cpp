// Converts a delivered data file from its UTF-8 source form into the form the
// programs read: code page 437, optionally with CR LF line ends and without the
// final line end (files whose format has none).
//
//   cp437conv INPUT OUTPUT [--crlf] [--no-final-newline]

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "console/cp437.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cp437conv INPUT OUTPUT [--crlf] [--no-final-newline]\n");
        return 2;
    }
    bool crlf = false, noFinalNewline = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--crlf") == 0) crlf = true;
        else if (std::strcmp(argv[i], "--no-final-newline") == 0) noFinalNewline = true;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) { std::fprintf(stderr, "cp437conv: cannot read %s\n", argv[1]); return 1; }
    const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text(utf8);
    if (noFinalNewline)
        while (!text.empty() && text.back() == '\n') text.pop_back();

    std::string out;
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        const long codePoint = cp437::decodeUtf8(text, pos);
        const int byte = codePoint < 0 ? -1 : cp437::fromUnicode(char32_t(codePoint));
        if (byte < 0) {
            std::fprintf(stderr, "%s:%d: character without a code page 437 code\n", argv[1], line);
            return 1;
        }
        if (byte == '\n') { ++line; if (crlf) out += '\r'; }
        out += char(byte);
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
