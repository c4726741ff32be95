// The cell memory, the cursor and the border: the state that the programs write and
// that the backends show.
#include <algorithm>

#include "console/console.h"

namespace platform {

namespace {

struct CursorState {
    int row = 0;
    int column = 0;
    CursorShape shape = CursorShape::normal;
};

CursorState cursor;
int borderColour = 0;  // remembered only: a terminal has no border

}  // namespace

ScreenCells& screenMemory() {
    static ScreenCells cells{};
    return cells;
}

void moveCursor(int row, int column) {
    cursor.row = std::clamp(row, 0, screenRows - 1);
    cursor.column = std::clamp(column, 0, screenColumns - 1);
}

void setCursorShape(CursorShape shape) { cursor.shape = shape; }
int cursorRow() { return cursor.row; }
int cursorColumn() { return cursor.column; }
CursorShape cursorShape() { return cursor.shape; }

void setBorder(int colour) { borderColour = colour; }

}  // namespace platform
