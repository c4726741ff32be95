// The text viewer: a text file paged through in the text area with Page up/down and
// the cursor keys until space or Esc. The file is read once for a table of its line
// starts and stays open; the lines on the screen are read from it as they are shown,
// so that a long file (the year list of a large annual file) is never held whole.
#include "ui/help.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"
#include "core/settings.h"
#include "files/dosfile.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int displayWidth = 73;
constexpr std::size_t indexBlockSize = std::size_t(1) << 16;

struct ViewedFile {
    std::FILE* file = nullptr;
    std::size_t* lineStarts = nullptr;  // every line of the file, however many
    int lineCount = 0;
    std::size_t room = 0;               // entries the table has room for
};

// False when the table cannot grow.
bool addLineStart(ViewedFile& file, std::size_t start) {
    if (file.lineCount == INT_MAX) return true;
    if (std::size_t(file.lineCount) == file.room) {
        const std::size_t room = file.room == 0 ? 1024 : file.room * 2;
        auto* larger = static_cast<std::size_t*>(std::realloc(file.lineStarts, room * sizeof(std::size_t)));
        if (larger == nullptr) return false;
        file.lineStarts = larger;
        file.room = room;
    }
    file.lineStarts[file.lineCount++] = start;
    return true;
}

// Line 0 starts at the beginning and every line feed starts another; the number of
// lines is the number of line feeds, so a last line without one is not counted (and
// not shown), as the printout of the same file leaves it out. False when there is
// no memory for the table.
bool indexLines(ViewedFile& file) {
    char* block = static_cast<char*>(std::malloc(indexBlockSize));
    bool indexed = block != nullptr;
    std::size_t offset = 0, start = 0;
    for (std::size_t got; indexed && (got = std::fread(block, 1, indexBlockSize, file.file)) > 0; offset += got) {
        for (const char* at = block; indexed; ++at) {
            at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(block + got - at)));
            if (at == nullptr) break;
            indexed = addLineStart(file, start);
            start = offset + std::size_t(at - block) + 1;
        }
    }
    std::free(block);
    return indexed;
}

// One display line: the line's bytes up to its line end, "_" and form feeds as
// blanks. A "." with another "." two places and a digit four places before it
// blanks the eleven places that end with it (the file's page marks).
void buildDisplayLine(const ViewedFile& file, int line, char (&display)[displayWidth + 1]) {
    std::memset(display, ' ', displayWidth);
    display[displayWidth] = '\0';
    char bytes[displayWidth];
    const std::size_t length = platform::readBytesAt(file.file, (long long)file.lineStarts[line], bytes, sizeof bytes);
    const char* byte = bytes;
    const char* end = bytes + length;
    for (int place = 0; place < displayWidth && byte < end && *byte != '\r' && *byte != '\n'; ++place, ++byte) {
        if (*byte == '_' || *byte == '\f') continue;
        display[place] = *byte;
        const bool pageMark = *byte == '.' && place >= 4 && display[place - 2] == '.' &&
                              std::isdigit(static_cast<unsigned char>(display[place - 4]));
        if (pageMark)
            for (int blank = place - 10 < 0 ? 0 : place - 10; blank <= place; ++blank) display[blank] = ' ';
    }
}

void showDisplayLines(const ViewedFile& file, int top, int lines, int firstRow) {
    char display[displayWidth + 1];
    for (int i = 0; i < lines && i < file.lineCount; ++i) {
        buildDisplayLine(file, top + i, display);
        putText(firstRow + i, 4, display, colours.text);
    }
}

int scrolledTop(int top, int lines, int lineCount) {
    if (keyState.lastKey != 0 || lineCount <= lines) return top;
    const int lastTop = lineCount - lines;
    switch (keyState.lastScanCode) {
    case scan::pageDown: top += lines; break;
    case scan::down: top += 1; break;
    case scan::pageUp: top -= lines; break;
    case scan::up: top -= 1; break;
    default: break;
    }
    return top > lastTop ? lastTop : top < 0 ? 0 : top;
}

}  // namespace

void viewTextFile(int lines, int firstRow) {
    clearPromptLine();
    putText(23, 10, "Mit Bild↑, Bild↓, ↑ und ↓ blättern, Leertaste beendet"_cp, colours.prompt);
    ViewedFile file;
    file.file = openFiles.slot[0];
    if (file.file == nullptr || !indexLines(file)) {
        std::free(file.lineStarts);
        closeDataFile(0);
        showMessage("Nicht genügend Speicher"_cp, MessagePlace::bottom);
        return;
    }
    int top = 0;
    keyState.lastKey = 0;
    while (keyState.lastKey != key::escape) {
        showDisplayLines(file, top, lines, firstRow);
        getKey();
        top = scrolledTop(top, lines, file.lineCount);
        if (keyState.lastKey == key::space) break;
    }
    std::free(file.lineStarts);
    closeDataFile(0);
}
