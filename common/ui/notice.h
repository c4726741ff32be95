// Notices: a framed window with a few texts in one colour, telling the user
// something, asking a question under it, or waiting for a key. The message line of
// the input checks and the dialogs of the programs are built on it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "ui/screen.h"

// Where the window stands and how it looks. Its height follows from the texts:
// the frame closes on the row under the lowest one.
struct Notice {
    int row = 0;              // the top border
    int column = 0;           // the left border
    int width = 0;            // the column distance between the borders (drawBox)
    std::uint8_t colour = 0;  // frame, inside and texts
    int saveBuffer = 0;       // 1 to 3: the screen under the window is saved first
    // Sounded once the window and its texts stand (the screen shows them at the
    // next key wait, so the user hears it as the window appears).
    std::optional<Tone> tone = std::nullopt;
};

// One text of a notice, in screen rows and columns; texts written later overwrite
// earlier ones where they meet.
struct NoticeText {
    int row = 0;
    int column = 0;
    std::string_view text;
};

// Draws the window with its texts and sounds the tone; the screen stays as it is.
void drawNotice(const Notice& notice, std::initializer_list<NoticeText> texts);
// drawNotice, then waits for a key (getKey; keyState holds it afterwards).
void showNotice(const Notice& notice, std::initializer_list<NoticeText> texts);
