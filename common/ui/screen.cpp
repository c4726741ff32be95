// Cells, windows, save buffers and the program frame. Everything is written straight
// into the console's cell memory; the terminal is brought up to date by the key wait.
#include "ui/screen.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "console/console.h"
#include "console/system.h"
#include "core/calendar.h"
#include "core/settings.h"

namespace {

// One save buffer: the rectangle it was taken from and its cells, row by row.
struct SaveBuffer {
    std::int16_t row = 0;
    std::int16_t column = 0;
    std::int16_t rows = 0;
    std::int16_t columns = 0;
    platform::Cell cells[platform::screenRows * platform::screenColumns];
};
SaveBuffer saveBuffers[3];

// The cell at (row, column), or nullptr outside the screen: nothing is ever written
// past the cell memory, whatever the caller passes.
platform::Cell* cellAt(int row, int column) {
    if (row < 0 || row >= platform::screenRows || column < 0 || column >= platform::screenColumns)
        return nullptr;
    return &platform::screenMemory()[row][column];
}

void putCell(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    if (platform::Cell* cell = cellAt(row, column)) *cell = {character, attribute};
}

void fillRow(int row, std::uint8_t attribute) {
    for (int column = 0; column < platform::screenColumns; ++column) putCell(row, column, ' ', attribute);
}

// Box-drawing characters of the double frame (code page 437).
constexpr std::uint8_t cornerTopLeft = 201, cornerTopRight = 187;
constexpr std::uint8_t cornerBottomLeft = 200, cornerBottomRight = 188;
constexpr std::uint8_t lineHorizontal = 205, lineVertical = 186;

}  // namespace

void putText(int row, int column, std::string_view text, std::uint8_t attribute) {
    for (std::size_t i = 0; i < text.size(); ++i)
        putCell(row, column + int(i), std::uint8_t(text[i]), attribute);
}

void putTextEndingAt(int row, int lastColumn, std::string_view text, std::uint8_t attribute) {
    putText(row, lastColumn + 1 - int(text.size()), text, attribute);
}

void putFormatted(int row, int column, std::uint8_t attribute, const char* format, ...) {
    char line[82];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    putText(row, column, line, attribute);
}

void paintAttribute(int row, int column, int count, std::uint8_t attribute) {
    for (int i = 0; i < count; ++i)
        if (platform::Cell* cell = cellAt(row, column + i)) cell->attribute = attribute;
}

void blankCells(int row, int column, int count, std::uint8_t attribute) {
    constexpr std::string_view blankRow = "                                                                                ";
    static_assert(blankRow.size() == 80);
    putText(row, column, blankRow.substr(0, std::size_t(count)), attribute);
}

int readScreenChar(int row, int column) {
    const platform::Cell* cell = cellAt(row, column);
    return cell ? cell->character : ' ';
}

void putCharAtCursor(char character, std::uint8_t attribute) {
    const int row = platform::cursorRow(), column = platform::cursorColumn();
    putCell(row, column, std::uint8_t(character), attribute);
    platform::moveCursor(row, column + 1);
}

void setCursor(int row, int column) { platform::moveCursor(row, column); }

void setCursorForm(CursorForm form) {
    switch (form) {
    case CursorForm::hidden: platform::setCursorShape(platform::CursorShape::hidden); break;
    case CursorForm::normal: platform::setCursorShape(platform::CursorShape::normal); break;
    case CursorForm::insert: platform::setCursorShape(platform::CursorShape::insert); break;
    }
}

void clearScreen(std::uint8_t attribute) {
    for (int row = 0; row < platform::screenRows; ++row) fillRow(row, attribute);
}

void setBorderColour(int colour) { platform::setBorder(colour); }

void drawBox(int row, int column, int width, int height, int saveBuffer, std::uint8_t attribute) {
    if (saveBuffer != 0) saveArea(row, column, width + 3, height + 1, saveBuffer);
    const int bottom = row + height - 1, right = column + width;
    putCell(row, column, cornerTopLeft, attribute);
    putCell(row, right, cornerTopRight, attribute);
    putCell(bottom, column, cornerBottomLeft, attribute);
    putCell(bottom, right, cornerBottomRight, attribute);
    for (int c = column + 1; c < right; ++c) {
        putCell(row, c, lineHorizontal, attribute);
        putCell(bottom, c, lineHorizontal, attribute);
    }
    for (int r = row + 1; r < bottom; ++r) {
        putCell(r, column, lineVertical, attribute);
        putCell(r, right, lineVertical, attribute);
        for (int c = column + 1; c < right; ++c) putCell(r, c, ' ', attribute);
    }
    // The shadow only darkens: the characters under it stay readable.
    for (int r = row + 1; r <= bottom; ++r) paintAttribute(r, right + 1, 2, colours.shadow);
    paintAttribute(row + height, column + 2, width + 1, colours.shadow);
}

void saveArea(int row, int column, int columns, int rows, int saveBuffer) {
    if (saveBuffer < 1 || saveBuffer > 3) return;
    SaveBuffer& buffer = saveBuffers[saveBuffer - 1];
    // Only the part of the rectangle that lies on the screen can be recorded.
    const int firstRow = row < 0 ? 0 : row, firstColumn = column < 0 ? 0 : column;
    const int lastRow = row + rows > platform::screenRows ? platform::screenRows : row + rows;
    const int lastColumn = column + columns > platform::screenColumns ? platform::screenColumns : column + columns;
    buffer.row = std::int16_t(firstRow);
    buffer.column = std::int16_t(firstColumn);
    buffer.rows = std::int16_t(lastRow > firstRow ? lastRow - firstRow : 0);
    buffer.columns = std::int16_t(lastColumn > firstColumn ? lastColumn - firstColumn : 0);
    for (int r = 0; r < buffer.rows; ++r)
        for (int c = 0; c < buffer.columns; ++c)
            buffer.cells[r * buffer.columns + c] = *cellAt(buffer.row + r, buffer.column + c);
}

void restoreArea(int saveBuffer) {
    if (saveBuffer < 1 || saveBuffer > 3) return;
    const SaveBuffer& buffer = saveBuffers[saveBuffer - 1];
    for (int r = 0; r < buffer.rows; ++r)
        for (int c = 0; c < buffer.columns; ++c)
            *cellAt(buffer.row + r, buffer.column + c) = buffer.cells[r * buffer.columns + c];
}

int loadColours() {
    openDataFile("frb", "r", OnFailure::reportIt, 0);
    std::FILE* file = openFiles.slot[0];
    // Every line up to the chosen set is read in turn; a value that cannot be read
    // (a missing or short line) keeps the one before.
    // A set number that quib.frb does not offer would paint black on black: set 0
    // is taken instead.
    const bool offered = settings.colourSet >= 0 && settings.colourSet <= highestColourSet;
    const int chosenSet = offered ? settings.colourSet : 0;
    bool anySetRead = false;
    for (int set = 0; set <= chosenSet; ++set) {
        std::uint8_t* roles[] = {&colours.text,   &colours.input,   &colours.box,   &colours.menu,
                                 &colours.prompt, &colours.message, &colours.title, &colours.shadow};
        int rolesRead = 0;
        for (std::uint8_t* role : roles) {
            unsigned value = 0;
            if (std::fscanf(file, "%x", &value) != 1) continue;
            *role = std::uint8_t(value);
            ++rolesRead;
        }
        if (rolesRead == std::ssize(roles)) anySetRead = true;
        int border = 0;
        if (std::fscanf(file, "%i ", &border) == 1) colours.border = std::int16_t(border);
        readField(colours.description);
    }
    closeDataFile(0);
    return anySetRead ? 0 : 1;
}

void drawProgramFrame() {
    // Without one whole colour set every role would stay black on black.
    if (loadColours() != 0) reportFileFailure("quib.frb"_cp);
    setBorderColour(colours.border);
    fillRow(0, colours.box);
    clearTitleBar();
    clearTextArea();
    clearPromptLine();
    clearBottomLine();
    makeDateTexts();
    putText(0, 1, "Reiseabrechnung"_cp, colours.box);
    putText(0, 23, versionLabel, colours.box);
    putText(0, 41, weekdayNames[dates.weekday], colours.box);
    putText(0, 51, ","_cp, colours.box);
    putText(0, 53, dates.today, colours.box);
}

void clearTitleBar() { fillRow(1, colours.title); }

void clearTextArea() {
    for (int row = 2; row <= 22; ++row) fillRow(row, colours.text);
}

void clearRow22() { fillRow(22, colours.text); }
void clearPromptLine() { fillRow(23, colours.prompt); }
void clearBottomLine() { fillRow(24, colours.text); }

void showClock(std::uint8_t attribute) {
    const std::tm now = platform::localNow();
    char clock[20];
    std::snprintf(clock, sizeof clock, " %02d.%02d.%02d Uhr ", now.tm_hour % 100, now.tm_min % 100,
                  now.tm_sec % 100);
    putText(0, 66, clock, attribute);
}

void blankClock(std::uint8_t attribute) { putText(0, 67, "            "_cp, attribute); }

void resetScreenState() {
    colours = {};
    keyState = {};
    for (SaveBuffer& buffer : saveBuffers) buffer.rows = buffer.columns = 0;
}
