// Decoding of terminal input: control bytes, UTF-8 characters and the escape
// sequences of xterm, tmux/screen, rxvt and the Linux console.
#include "console/keys.h"

#include <array>
#include <cstdint>

#include "console/cp437.h"

namespace platform::keys {

namespace {

constexpr std::uint8_t escapeByte = 27;

// The PC scan codes of a key alone and together with Shift, Ctrl or Alt.
struct Scans {
    int plain, shift, ctrl, alt;
};

constexpr Scans home{71, 71, 119, 151}, up{72, 72, 141, 152}, pageUp{73, 73, 132, 153};
constexpr Scans left{75, 75, 115, 155}, right{77, 77, 116, 157}, end{79, 79, 117, 159};
constexpr Scans down{80, 80, 145, 160}, pageDown{81, 81, 118, 161};
constexpr Scans insert{82, 82, 146, 162}, del{83, 83, 147, 163};
constexpr Scans backTab{15, 15, 15, 15};  // Shift+Tab

// F1 to F12.
constexpr std::array<Scans, 12> functionKeys = {{
    {59, 84, 94, 104}, {60, 85, 95, 105}, {61, 86, 96, 106}, {62, 87, 97, 107},
    {63, 88, 98, 108}, {64, 89, 99, 109}, {65, 90, 100, 110}, {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
}};

// The xterm modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4. The PC knows one
// modifier per key; Alt wins over Ctrl, Ctrl over Shift.
int withModifier(const Scans& key, int modifier) {
    const int bits = modifier > 1 ? modifier - 1 : 0;
    const int scan = (bits & 2) ? key.alt : (bits & 4) ? key.ctrl : (bits & 1) ? key.shift : key.plain;
    return extendedKey(scan);
}

// ESC [ n ~
const Scans* tildeKey(int number) {
    switch (number) {
    case 1: case 7: return &home;
    case 2: return &insert;
    case 3: return &del;
    case 4: case 8: return &end;
    case 5: return &pageUp;
    case 6: return &pageDown;
    case 11: case 12: case 13: case 14: case 15: return &functionKeys[std::size_t(number - 11)];
    case 17: case 18: case 19: case 20: case 21: return &functionKeys[std::size_t(number - 12)];
    case 23: case 24: return &functionKeys[std::size_t(number - 13)];
    default: return nullptr;
    }
}

// ESC [ x and ESC O x
const Scans* letterKey(unsigned char letter) {
    switch (letter) {
    case 'A': return &up;
    case 'B': return &down;
    case 'C': return &right;
    case 'D': return &left;
    case 'H': return &home;
    case 'F': return &end;
    case 'P': case 'Q': case 'R': case 'S': return &functionKeys[std::size_t(letter - 'P')];
    case 'Z': return &backTab;
    default: return nullptr;
    }
}

// ESC O x of the numeric keypad in application mode: the character of the key.
int keypadCharacter(unsigned char letter) {
    if (letter >= 'p' && letter <= 'y') return '0' + (letter - 'p');
    switch (letter) {
    case 'M': return 13;
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    case 'X': return '=';
    default: return 0;
    }
}

// A sequence cut short: wait for the rest, or, after the escape delay, drop it.
Decoded unfinished(std::string_view input, bool complete) {
    return complete ? Decoded{0, input.size()} : Decoded{0, 0};
}

struct Parameters {
    int values[2] = {0, 0};
    int count = 1;
    bool privateMarker = false;  // "<", "=", ">", "?": no key of ours
};

// Reads the parameter bytes (0x30-0x3F) and intermediate bytes (0x20-0x2F) from pos.
Parameters readParameters(std::string_view input, std::size_t& pos) {
    Parameters parameters;
    for (; pos < input.size(); ++pos) {
        const auto byte = std::uint8_t(input[pos]);
        if (byte < 0x30 || byte > 0x3F) break;
        int& value = parameters.values[parameters.count > 1 ? 1 : 0];
        if (byte <= '9') {
            if (value < 1000) value = value * 10 + (byte - '0');
        } else if (byte == ';') {
            ++parameters.count;
        } else if (byte != ':') {
            parameters.privateMarker = true;
        }
    }
    while (pos < input.size() && std::uint8_t(input[pos]) >= 0x20 && std::uint8_t(input[pos]) <= 0x2F) ++pos;
    return parameters;
}

// ESC [ ...: parameters, then one final byte.
Decoded decodeCsi(std::string_view input, bool complete) {
    if (input.size() < 3) return unfinished(input, complete);
    if (input[2] == '[') {  // Linux console: ESC [ [ A to E are F1 to F5
        if (input.size() < 4) return unfinished(input, complete);
        const auto letter = std::uint8_t(input[3]);
        if (letter >= 'A' && letter <= 'E') return {extendedKey(functionKeys[letter - 'A'].plain), 4};
        return {0, 4};
    }
    std::size_t pos = 2;
    const Parameters parameters = readParameters(input, pos);
    if (pos == input.size()) return unfinished(input, complete);
    const auto final = std::uint8_t(input[pos]);
    if (final < 0x40 || final > 0x7E) return {0, pos};  // broken: drop what came so far
    const std::size_t length = pos + 1;
    if (parameters.privateMarker) return {0, length};
    const Scans* key = final == '~' ? tildeKey(parameters.values[0]) : letterKey(final);
    if (key == nullptr) return {0, length};
    return {withModifier(*key, parameters.values[1]), length};
}

// ESC O x, in older xterms with a modifier digit before x.
Decoded decodeSs3(std::string_view input, bool complete) {
    std::size_t pos = 2;
    int modifier = 0;
    while (pos < input.size() && input[pos] >= '0' && input[pos] <= '9') modifier = input[pos++] - '0';
    if (pos == input.size()) return unfinished(input, complete);
    const auto letter = std::uint8_t(input[pos]);
    const std::size_t length = pos + 1;
    if (const Scans* key = letterKey(letter)) return {withModifier(*key, modifier), length};
    return {keypadCharacter(letter), length};
}

Decoded decodeEscape(std::string_view input, bool complete) {
    if (input.size() == 1) return complete ? Decoded{escapeByte, 1} : Decoded{0, 0};
    if (input[1] == '[') return decodeCsi(input, complete);
    if (input[1] == 'O') return decodeSs3(input, complete);
    return {escapeByte, 1};  // Esc typed before another key
}

int controlKey(std::uint8_t byte) {
    switch (byte) {
    case 0: return 0;     // Ctrl+Space: the PC has no key code 0
    case 10: return 13;   // Enter as line feed
    case 127: return 8;   // Backspace as DEL
    default: return byte;
    }
}

// A UTF-8 character: its CP437 code, or dropped when code page 437 has none.
Decoded decodeCharacter(std::string_view input, bool complete) {
    const auto lead = std::uint8_t(input[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1) return {0, 1};  // a stray continuation byte
    for (std::size_t i = 1; i < length && i < input.size(); ++i)
        if ((std::uint8_t(input[i]) >> 6) != 0x2) return {0, 1};
    if (input.size() < length) return complete ? Decoded{0, 1} : Decoded{0, 0};
    std::size_t pos = 0;
    const long codePoint = cp437::decodeUtf8(input, pos);
    const int byte = codePoint < 0 ? -1 : cp437::fromUnicode(char32_t(codePoint));
    return {byte > 0 ? byte : 0, pos};
}

// The longest known sequence at the start of input; {0, 0} with `waiting` when one
// of them may still come.
Decoded matchKnown(std::string_view input, std::span<const Sequence> known, bool& waiting) {
    Decoded best;
    waiting = false;
    for (const Sequence& sequence : known) {
        if (sequence.bytes.empty()) continue;
        if (input.starts_with(sequence.bytes)) {
            if (sequence.bytes.size() > best.length) best = {sequence.key, sequence.bytes.size()};
        } else if (std::string_view(sequence.bytes).starts_with(input)) {
            waiting = true;
        }
    }
    return best;
}

}  // namespace

Decoded decodeKey(std::string_view input, bool complete, std::span<const Sequence> known) {
    bool waiting = false;
    const Decoded match = matchKnown(input, known, waiting);
    if (waiting && !complete) return {0, 0};
    if (match.length != 0) return match;
    const auto first = std::uint8_t(input[0]);
    if (first == escapeByte) return decodeEscape(input, complete);
    if (first < 0x80) return {controlKey(first), 1};
    return decodeCharacter(input, complete);
}

}  // namespace platform::keys
