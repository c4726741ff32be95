// The text of a fixed-width field of a record (a char array with room for the
// terminating zero): read as a view that never runs past the array, and stored
// cut to the width and terminated.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// A fixed-width text field as stored: at most its width, also when unterminated.
template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, '\0', N - 1);
    return {field, end ? std::size_t(static_cast<const char*>(end) - field) : N - 1};
}

// Copies text into a fixed-width field, cut to its width and terminated. An empty
// text copies nothing: its data may be no pointer at all.
template <std::size_t N>
void storeText(char (&field)[N], std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    if (length != 0) std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// True when the text is empty or only blanks: a field not filled in.
inline bool isBlankText(const char* text) {
    for (const char* c = text; *c != '\0'; ++c)
        if (*c != ' ') return false;
    return true;
}

// Fills a fixed-width field with blanks to its width: a field not filled in.
template <std::size_t N>
void fillWithBlanks(char (&field)[N]) {
    std::memset(field, ' ', N - 1);
    field[N - 1] = '\0';
}
