// A whole open file read into one block of memory, for the text viewer and the
// sort of the annual file.
#pragma once

#include <cstddef>
#include <cstdio>

// Reads the rest of the stream into a block allocated with malloc (one byte more,
// a terminating zero after the bytes). nullptr when memory runs out; the caller
// frees the block.
char* readWholeFile(std::FILE* file, std::size_t& length);
