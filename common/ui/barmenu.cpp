// The highlight-bar menu: its drawing, the bar and the keys.
#include "ui/barmenu.h"

#include <cstdint>

#include "ui/help.h"
#include "ui/screen.h"

namespace {

constexpr int frameRow = 7;

int itemCount(const BarMenu& menu) { return int(menu.items.size()); }

// Only the attributes of the cells between the borders change; the text stays.
void paintBar(const BarMenu& menu, int item, std::uint8_t attribute) {
    paintAttribute(frameRow + item, menu.frameColumn + 1, menu.frameWidth - 1, attribute);
}

// One step down (+1) or up (-1), the last item and the first wrapping into each other.
void moveBar(const BarMenu& menu, int& position, int step) {
    paintBar(menu, position, colours.menu);
    position = (position - 1 + step + itemCount(menu)) % itemCount(menu) + 1;
}

void handleExtendedKey(const BarMenu& menu, int& position) {
    switch (keyState.lastScanCode) {
    case scan::down: moveBar(menu, position, 1); break;
    case scan::up: moveBar(menu, position, -1); break;
    case scan::f1: showHelpPage(menu.helpBase + position); break;
    default: break;
    }
}

// The item the key chooses, or 0 when it chooses none.
int itemOfKey(const BarMenu& menu, int position) {
    const int key = keyState.lastKey;
    if (key == key::enter) return position;
    if (key == '0' && menu.zeroKeyChoosesLast) return itemCount(menu);
    if (key >= '1' && key < '0' + itemCount(menu)) return key - '0';
    return 0;
}

}  // namespace

void drawBarMenu(const BarMenu& menu) {
    clearTextArea();
    clearTitleBar();
    putText(1, menu.titleColumn, menu.title, colours.title);
    drawBox(frameRow, menu.frameColumn, menu.frameWidth, itemCount(menu) + 2, 0, colours.menu);
    for (int item = 1; item <= itemCount(menu); ++item)
        putText(frameRow + item, menu.frameColumn + 2, menu.items[item - 1], colours.menu);
    clearPromptLine();
}

int runBarMenu(const BarMenu& menu, int& position) {
    for (;;) {
        paintBar(menu, position, colours.input);
        getKey();
        if (keyState.lastKey == key::escape) {
            menu.onEscape();
        } else if (keyState.lastKey == 0) {
            handleExtendedKey(menu, position);
        } else if (const int item = itemOfKey(menu, position); item != 0) {
            paintBar(menu, position, colours.menu);
            paintBar(menu, item, colours.input);
            return item;
        }
    }
}
