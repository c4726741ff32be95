// The highlight-bar menu of quibmnp's main menu and quibdrp's edit menu: numbered
// items in a framed window, a bar in the input colour over the current one, the
// cursor keys moving it, a digit or Enter choosing an item, F1 its help page.
#pragma once

#include <span>
#include <string_view>

// One menu's screen and keys. The frame's top row is 7; item n stands on row n + 7,
// two columns inside the frame, and its bar covers the cells between the borders.
// Item n has the digit n, the last item the digit "0".
struct BarMenu {
    std::string_view title;  // on row 1, in the title colour
    int titleColumn = 0;
    int frameColumn = 0;     // the frame's left column
    int frameWidth = 0;      // the column distance between its borders (drawBox)
    std::span<const std::string_view> items;
    int helpBase = 0;        // F1 shows help page helpBase + the position
    // Whether the key "0" chooses the last item; otherwise only Enter on it does.
    bool zeroKeyChoosesLast = false;
    void (*onEscape)() = nullptr;  // the abort the menu offers on Esc
};

// Clears the title bar, the text area and the prompt line and draws the title, the
// frame and the items, all in the menu colour (no bar).
void drawBarMenu(const BarMenu& menu);
// Runs the keys on a drawn menu until an item is chosen and returns it (1 to the
// number of items); `position` is the item under the bar, which the cursor keys
// move. The bar is painted on the position at every key and, when an item is
// chosen, moved onto the chosen item without changing `position`.
int runBarMenu(const BarMenu& menu, int& position);
