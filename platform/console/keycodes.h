// The PC keyboard's codes, the one set every layer uses: the character codes and
// scan codes the screens test, the key codes the key wait delivers (1-255 for a
// character, extendedKeyBase + scan code for an extended key) with their one
// conversion, and the results with which the field editor ends an edit.
#pragma once

namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, escape = 27, space = 32;
}

namespace scan {
inline constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68;
inline constexpr int home = 71, up = 72, pageUp = 73, left = 75, right = 77;
inline constexpr int end = 79, down = 80, pageDown = 81, insert = 82, del = 83;
}

// The key code of an extended key is this base plus its scan code.
inline constexpr int extendedKeyBase = 255;
constexpr int extendedKey(int scanCode) { return extendedKeyBase + scanCode; }
constexpr bool isExtendedKey(int keyCode) { return keyCode > extendedKeyBase; }
constexpr int scanCodeOf(int keyCode) { return keyCode - extendedKeyBase; }

// What editField / inputField return: Enter, Esc and Tab as their character codes,
// F1, F3, F4 and cursor up as their own small numbers.
namespace fieldKey {
inline constexpr int enter = key::enter, escape = key::escape, tab = key::tab;
inline constexpr int f1 = 1, f3 = 3, f4 = 4, up = 14;
}
