// The line editor that edits a field in place on the screen, the field input that
// refuses the characters reserved by the file formats, the yes/no prompt, and the
// text normaliser of the printer code texts.
#pragma once

#include <cstdint>

#include "console/keycodes.h"

// Room for the widest field (80 characters) and the terminating zero.
inline constexpr int inputBufferSize = 82;

struct LineEditState {
    char inputBuffer[inputBufferSize] = {};  // the text of the last field ended with Enter
    // The field editField worked on last; dates and times redisplay their
    // normalised text there.
    int fieldRow = 0;
    int fieldColumn = 0;
    int fieldWidth = 0;
};
extern LineEditState lineEdit;

// editField / inputField return one of the fieldKey results (platform/keycodes.h).
int editField(int row, int firstColumn, int width);
int inputField(int row, int firstColumn, int width);
// The answers of askYesNo.
namespace answer {
inline constexpr int yes = 0, no = 1, third = 2, escape = key::escape;
}
// Where the cursor of the prompt starts: on the "n" at `column` or on the "j" two
// columns left of it.
enum class StartOn { n, j };
struct YesNoPrompt {
    char thirdLetter = 0;  // a third answer two columns right of "n"; 0 for none
    StartOn startOn = StartOn::n;
    // Called on Esc (common/abort.h's offerAbort); without it Esc is the answer.
    void (*onEscape)() = nullptr;
};
// Waits for "j", "n" (or the third letter), typed or chosen with the cursor keys
// and Enter.
int askYesNo(int row, int column, YesNoPrompt prompt = {});

namespace normalise {
inline constexpr int removeAllBlanks = 1, removeLeadingBlanks = 2, removeTrailingBlanks = 4;
inline constexpr int foldBlankRuns = 8, keepQuoted = 16, toUpper = 32, toLower = 64;
inline constexpr int removeControls = 128;
}
void normaliseText(char* text, int flags);

void resetLineEditState();
