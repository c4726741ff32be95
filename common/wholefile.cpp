// Reading a whole file into memory in growing steps, so that the file's length
// need not be known first (the DOS streams cannot be positioned).
#include "common/wholefile.h"

#include <cstdlib>

char* readWholeFile(std::FILE* file, std::size_t& length) {
    std::size_t capacity = 4096;
    length = 0;
    char* block = static_cast<char*>(std::malloc(capacity + 1));
    while (block != nullptr) {
        length += std::fread(block + length, 1, capacity - length, file);
        if (length < capacity) break;
        capacity *= 2;
        char* larger = static_cast<char*>(std::realloc(block, capacity + 1));
        if (larger == nullptr) std::free(block);
        block = larger;
    }
    if (block != nullptr) block[length] = '\0';
    return block;
}
