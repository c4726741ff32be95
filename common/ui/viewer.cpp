// The text viewer: a whole text file in memory with a table of its line starts,
// paged through in the text area with Page up/down and the cursor keys until space
// or Esc.
#include "ui/help.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"
#include "core/settings.h"
#include "core/wholefile.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int displayWidth = 73;

struct ViewedFile {
    char* text = nullptr;
    std::size_t length = 0;
    std::size_t* lineStarts = nullptr;  // every line of the file, however many
    int lineCount = 0;
};

// Line 0 starts at the beginning and every line feed starts another; the number of
// lines is the number of line feeds, so a last line without one is not counted (and
// not shown), as the printout of the same file leaves it out. False when there is
// no memory for the table.
bool indexLines(ViewedFile& file) {
    const std::size_t lineFeeds = std::size_t(std::count(file.text, file.text + file.length, '\n'));
    const std::size_t lines = std::min(lineFeeds, std::size_t(INT_MAX));
    // One entry more, so that an empty file asks for room too.
    file.lineStarts = static_cast<std::size_t*>(std::malloc((lines + 1) * sizeof(std::size_t)));
    if (file.lineStarts == nullptr) return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < file.length && std::size_t(file.lineCount) < lines; ++i) {
        if (file.text[i] != '\n') continue;
        file.lineStarts[file.lineCount++] = start;
        start = i + 1;
    }
    return true;
}

// One display line: the line's bytes up to its line end, "_" and form feeds as
// blanks. A "." with another "." two places and a digit four places before it
// blanks the eleven places that end with it (the file's page marks).
void buildDisplayLine(const ViewedFile& file, int line, char (&display)[displayWidth + 1]) {
    std::memset(display, ' ', displayWidth);
    display[displayWidth] = '\0';
    const char* byte = file.text + file.lineStarts[line];
    const char* end = file.text + file.length;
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
    file.text = readWholeFile(openFiles.slot[0], file.length);
    closeDataFile(0);
    if (file.text == nullptr || !indexLines(file)) {
        std::free(file.text);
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
    std::free(file.text);
}
