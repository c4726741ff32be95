// Reading a whole file into memory: in one piece when the file's length is known,
// else in growing steps.
#include "core/wholefile.h"

#include <cstdlib>

#include "files/dosfile.h"

char* readWholeFile(std::FILE* file, std::size_t& length) {
    // A text-mode file reads no more bytes than it holds (CR LF becomes LF); one
    // byte more shows that the end has been reached.
    const long long onDisk = platform::fileLength(file);
    std::size_t capacity = onDisk >= 0 ? std::size_t(onDisk) + 1 : 4096;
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
