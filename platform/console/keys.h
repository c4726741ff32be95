// Terminal input turned into the PC's key codes. The terminal backend collects the
// bytes as they arrive and asks decodeKey for the first key among them; the decoder
// itself is a pure function of the bytes.
//
// Result codes are those of waitForKey (platform/console.h): 1-255 for a character
// (CP437; UTF-8 input is decoded, a character without a CP437 code is dropped),
// extendedKey(scan code) for an extended key (platform/keycodes.h). Byte 3 (Ctrl+C) comes out as 3; the backend
// turns it into a break request.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "console/keycodes.h"

namespace platform::keys {

// A key sequence that the terminal's description names, with its key code.
struct Sequence {
    std::string bytes;
    int key = 0;
};

struct Decoded {
    int key = 0;             // the key code; 0 = the bytes carry no key and are dropped
    std::size_t length = 0;  // bytes used; 0 = a sequence is incomplete, wait for more
};

// Decodes the first key of `input` (not empty). While `complete` is false a prefix of
// a longer sequence (a lone Esc, the first bytes of a UTF-8 character) waits for more
// bytes; once the escape delay has passed the caller sets it, and a lone Esc is then
// the Esc key. `known` sequences (from the terminal description) are tried first.
Decoded decodeKey(std::string_view input, bool complete, std::span<const Sequence> known = {});

}  // namespace platform::keys
