// The cell memory and the cursor: the state that the programs write and that the
// backends show.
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

// A terminal has no border: its colour is accepted and goes nowhere.
void setBorder(int) {}

}  // namespace platform
