// The headless screen as text for the golden files.
#include "console/backend.h"

namespace platform::headless {

std::string rowText(const ScreenCells& cells, int row) { return displayRow(cells, row); }

std::string screenText(const ScreenCells& cells) {
    std::string text;
    for (int row = 0; row < screenRows; ++row) {
        // The break goes before each row but the first, so the text has no trailing newline.
        if (row > 0) text += '\n';
        text += rowText(cells, row);
    }
    return text;
}

std::string attributeMap(const ScreenCells& cells, const std::function<char(int)>& legend) {
    std::string map;
    for (int row = 0; row < screenRows; ++row) {
        if (row > 0) map += '\n';
        // Each cell adds one byte, so with 80 columns the cell at row 2, column 5 is map[2 * 81 +
        // 5]. An empty legend throws std::bad_function_call here.
        for (const Cell& cell : cells[std::size_t(row)]) map += legend(cell.attribute);
    }
    return map;
}

}  // namespace platform::headless
