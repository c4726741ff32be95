// The text normaliser that tidies the printer code texts of the settings editor.
#include "ui/lineedit.h"

#include <cctype>

namespace {

// Only the 7-bit characters are classified; code page 437 letters stay as they are.
bool isBlankChar(unsigned char c) { return c < 128 && std::isspace(c); }
bool isControlChar(unsigned char c) { return c < 128 && std::iscntrl(c); }

unsigned char convertCase(unsigned char c, int flags) {
    if (c >= 128) return c;
    if (flags & normalise::toUpper) c = static_cast<unsigned char>(std::toupper(c));
    if (flags & normalise::toLower) c = static_cast<unsigned char>(std::tolower(c));
    return c;
}

}  // namespace

void normaliseText(char* text, int flags) {
    const bool keepQuotes = (flags & normalise::keepQuoted) != 0;
    std::size_t out = 0;
    std::size_t keptEnd = 0;      // end of the last text copied unchanged from quotes
    unsigned char quote = 0;      // the quotation mark of an open quoted part
    bool seenNonBlank = false;
    bool lastWasBlank = false;
    for (std::size_t in = 0; text[in] != '\0'; ++in) {
        const auto c = static_cast<unsigned char>(text[in]);
        if (quote != 0 || (keepQuotes && (c == '"' || c == '\''))) {
            quote = quote == 0 ? c : c == quote ? 0 : quote;
            text[out++] = char(c);
            keptEnd = out;
            seenNonBlank = true;
            lastWasBlank = false;
            continue;
        }
        if ((flags & normalise::removeControls) && isControlChar(c)) continue;
        if (isBlankChar(c)) {
            const bool drop = (flags & normalise::removeAllBlanks) ||
                              ((flags & normalise::removeLeadingBlanks) && !seenNonBlank) ||
                              ((flags & normalise::foldBlankRuns) && lastWasBlank);
            if (!drop) text[out++] = (flags & normalise::foldBlankRuns) ? ' ' : char(c);
            lastWasBlank = true;
            continue;
        }
        text[out++] = char(convertCase(c, flags));
        seenNonBlank = true;
        lastWasBlank = false;
    }
    if (flags & normalise::removeTrailingBlanks)
        while (out > keptEnd && isBlankChar(static_cast<unsigned char>(text[out - 1]))) --out;
    text[out] = '\0';
}
