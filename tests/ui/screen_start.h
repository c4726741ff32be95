// The screen tests of the ui layer start on the screen a program shows after its
// start, drawn by the ui itself: the console started, the settings of quib.cfg read
// (their colour set and date form), the cursor hidden and the program frame drawn.
// The start-up with all it wires together is tested in tests/startup.
#pragma once

#include "console/console.h"
#include "core/settings.h"
#include "tests/support/screen_fixture.h"
#include "ui/screen.h"

namespace screen_fixture {

// Inside a headless run in a directory with the start-up files.
inline void startScreen() {
    platform::startConsole();
    setCursorForm(CursorForm::hidden);
    readSettingsFile();
    drawProgramFrame();
}

}  // namespace screen_fixture
