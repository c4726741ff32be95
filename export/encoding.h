// The character sets of the exported files: the records are code page 437, CSV and
// JSON are UTF-8, the booking batch is Windows-1252.
#pragma once

#include <string>
#include <string_view>

// A stored text as UTF-8 without its blank padding (leading and trailing blanks go);
// the second form replaces the contents of `out` (keeping its room).
std::string fieldToUtf8(const char* cp437Field);
void assignFieldAsUtf8(std::string& out, const char* cp437Field);
// UTF-8 as Windows-1252; a character that has no code there becomes "?". The
// second form appends to `out`; the third gives the character at `pos` and moves
// `pos` past it.
std::string utf8ToWindows1252(std::string_view utf8);
void appendAsWindows1252(std::string& out, std::string_view utf8);
char windows1252At(std::string_view utf8, std::size_t& pos);
