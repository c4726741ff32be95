// The character sets of the exported files: the records are code page 437, CSV and
// JSON are UTF-8, the booking batch is Windows-1252.
#pragma once

#include <string>
#include <string_view>

// A stored text as UTF-8 without its blank padding (leading and trailing blanks go).
std::string fieldToUtf8(const char* cp437Field);
// UTF-8 as Windows-1252; a character that has no code there becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);
