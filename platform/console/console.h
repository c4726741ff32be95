// The text screen and the keyboard: our stand-in for the PC's video memory and the
// BIOS keyboard service.
//
// The programs write cells (character, attribute) into an 80 x 25 cell array; the
// active backend shows them. Two backends exist: the real terminal (ncursesw) and the
// headless one of platform/headless.h for tests. The terminal is brought up to date
// only when the program waits for a key or calls presentScreen(), never cell by cell.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

// One character cell: a CP437 byte and a PC text-mode attribute
// (bits 0-3 foreground, bits 4-6 background, bit 7 blink).
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

using ScreenCells = std::array<std::array<Cell, screenColumns>, screenRows>;

// The cell memory the programs write into (the "video memory").
ScreenCells& screenMemory();

enum class CursorShape { hidden, normal, insert };

void moveCursor(int row, int column);
void setCursorShape(CursorShape shape);
int cursorRow();
int cursorColumn();
CursorShape cursorShape();

// The border colour has no terminal equivalent: it is accepted and ignored.
void setBorder(int colour);

// True when the display cannot show colours (the monochrome adapter of old).
bool isMonochrome();

// Brings the visible screen up to date with the cell memory (only changed cells are sent).
void presentScreen();

// Waits at most timeoutMs milliseconds (negative: no limit) for a key.
// Result: 1-255 for a character key (its CP437 code), 255 + scan code for an
// extended key (F1 = 255 + 59, cursor up = 255 + 72, ...), or 0 when the time ran
// out or a break / termination event arrived (see platform/system.h).
// An idle wait uses no CPU.
int waitForKey(int timeoutMs);

// The key typed so far, without waiting for one: as waitForKey, 0 when there is
// none. For a program that waits for something else and lets a key cut the wait
// short. A headless run whose script has no key left answers 0 and goes on, as
// such a wait goes on while nobody types.
int pollKey();

// Starts the console backend chosen at start: the real terminal, unless a headless
// run (platform/headless.h) is active. Safe to call more than once.
void startConsole();

// Restores the terminal (normal mode, cursor visible) and prints the last screen so
// that it stays readable after the program has ended.
void stopConsole();

// Hands the terminal to a child process (shell, exec) and takes it back afterwards;
// resumeConsole() repaints the whole screen exactly from the cell memory.
void suspendConsole();
void resumeConsole();

}  // namespace platform
