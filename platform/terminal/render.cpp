// Showing the cell memory on the terminal: PC attributes as the terminal's colours
// or, on a terminal without colours, as reverse, bold and underline. Only the cells
// that changed since the last update are sent, and a whole update goes to the
// terminal in one write, built from the terminal description's own sequences.
#include <term.h>
#include <unistd.h>

#include <array>
#include <cwchar>

#include "console/backend.h"

namespace platform::terminal {

namespace {

enum class ColourMode {
    monochrome,      // no colours: reverse, bold, underline
    eightColours,    // the bright foreground colours as bold
    sixteenColours,  // the bright foreground colours of the terminal
};

// The sequences of the terminal description that an update uses.
struct Sequences {
    std::string moveTo;       // cup, with parameters
    std::string reset;        // sgr0: attributes off
    std::string clear;        // attributes off, clear the screen, cursor home
    std::string cursorHidden, cursorNormal, cursorInsert;
    // What the looks of the attributes are made of: setaf and setab (with their
    // parameters), bold, reverse, underline, blink.
    std::string setForeground, setBackground, bold, reverse, underline, blink;
    bool lastCellScrolls = false;  // writing the bottom right cell scrolls the screen
};

struct RenderState {
    ColourMode mode = ColourMode::monochrome;
    Sequences sequences;
    // The UTF-8 character each CP437 byte shows and the sequence that sets each PC
    // attribute, each made when a frame first needs it: the first frame has a
    // handful of attributes and few of the bytes.
    std::array<std::string, 256> glyphs;
    std::array<bool, 256> glyphKnown{};
    std::array<std::string, 256> looks;
    std::array<bool, 256> lookKnown{};
    int terminalRows = screenRows;
    int terminalColumns = screenColumns;
    ScreenCells shown{};                      // what the terminal shows now
    bool shownValid = false;                  // false: every cell is sent again
    int shownCursor = -1;                     // the cursor visibility in force, -1 unknown
    bool noticeShown = false;                 // the "too small" notice is on the terminal
    std::string beforeNextFrame;              // sent with the next frame (entering the screen)
    // Where the terminal's cursor stands and which attribute is in force after the
    // last frame; -1 when not known.
    int terminalCursorRow = -1;
    int terminalCursorColumn = -1;
    int terminalAttribute = -1;
};

RenderState render;

// The terminal's colour number of each PC colour: the PC counts blue 1, green 2,
// cyan 3, red 4, magenta 5, brown 6, white 7; the terminal red 1, green 2, yellow 3,
// blue 4, ...
constexpr std::array<int, 8> terminalColours = {0, 4, 2, 6, 1, 5, 3, 7};

std::string withParameters(const std::string& sequence, int first, int second = 0) {
    if (sequence.empty()) return {};
    const char* expanded = tiparm(sequence.c_str(), first, second);
    return expanded != nullptr ? expanded : "";
}

std::string colourLook(int foreground, int background) {
    const Sequences& sequences = render.sequences;
    int colour = terminalColours[std::size_t(foreground & 7)];
    std::string look;
    if (render.mode == ColourMode::sixteenColours) colour += foreground & 8;
    else if (foreground & 8) look += sequences.bold;
    return look + withParameters(sequences.setForeground, colour) +
           withParameters(sequences.setBackground, terminalColours[std::size_t(background)]);
}

std::string monochromeLook(int foreground, int background) {
    std::string look;
    if (background != 0) look += render.sequences.reverse;
    else if ((foreground & 7) == 1) look += render.sequences.underline;
    if (foreground & 8) look += render.sequences.bold;
    return look;
}

// A monochrome terminal hides the character of an attribute whose foreground is
// its background.
bool hidesCharacter(int attribute) {
    return render.mode == ColourMode::monochrome && (attribute & 0x0F) == ((attribute >> 4) & 0x07);
}

const std::string& lookOf(std::uint8_t attribute) {
    std::string& look = render.looks[attribute];
    if (render.lookKnown[attribute]) return look;
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    look = render.sequences.reset;
    if (render.mode == ColourMode::monochrome) look += monochromeLook(foreground, background);
    else look += colourLook(foreground, background);
    if (attribute & 0x80) look += render.sequences.blink;
    render.lookKnown[attribute] = true;
    return look;
}

// A glyph the terminal shows one column wide, else "?".
const std::string& glyphOf(std::uint8_t byte) {
    std::string& text = render.glyphs[byte];
    if (render.glyphKnown[byte]) return text;
    const char32_t glyph = displayGlyph(byte);
    text.clear();
    appendUtf8(text, wcwidth(wchar_t(glyph)) == 1 ? glyph : U'?');
    render.glyphKnown[byte] = true;
    return text;
}

void loadSequences() {
    Sequences& sequences = render.sequences;
    sequences.moveTo = capability("cup");
    sequences.reset = capability("sgr0");
    const std::string clearScreen = capability("clear");
    sequences.clear = sequences.reset + (clearScreen.empty() ? withParameters(sequences.moveTo, 0, 0) + capability("ed")
                                                             : clearScreen);
    sequences.cursorHidden = capability("civis");
    sequences.cursorNormal = capability("cnorm");
    sequences.cursorInsert = capability("cvvis");
    if (sequences.cursorInsert.empty()) sequences.cursorInsert = sequences.cursorNormal;
    sequences.lastCellScrolls = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    sequences.setForeground = capability("setaf");
    sequences.setBackground = capability("setab");
    sequences.bold = capability("bold");
    sequences.reverse = capability("rev");
    sequences.underline = capability("smul");
    sequences.blink = capability("blink");
}

// One frame: what is sent, where the terminal's cursor and attribute stand.
struct Frame {
    std::string out;
    int row = -1;  // -1: not known (after the last column of a row)
    int column = -1;
    int attribute = -1;
};

void moveTo(Frame& frame, int row, int column) {
    if (frame.row == row && frame.column == column) return;
    frame.out += withParameters(render.sequences.moveTo, row, column);
    frame.row = row;
    frame.column = column;
}

void drawCell(Frame& frame, int row, int column, const Cell& cell) {
    if (render.sequences.lastCellScrolls && row == screenRows - 1 && column == screenColumns - 1) return;
    moveTo(frame, row, column);
    if (frame.attribute != cell.attribute) {
        frame.out += lookOf(cell.attribute);
        frame.attribute = cell.attribute;
    }
    frame.out += glyphOf(hidesCharacter(cell.attribute) ? std::uint8_t(' ') : cell.character);
    ++frame.column;
    if (frame.column == screenColumns) frame.row = frame.column = -1;
}

void setCursorVisibility(Frame& frame, int visibility) {
    if (visibility == render.shownCursor) return;
    const Sequences& sequences = render.sequences;
    frame.out += visibility == 0 ? sequences.cursorHidden : visibility == 1 ? sequences.cursorNormal
                                                                            : sequences.cursorInsert;
    render.shownCursor = visibility;
}

void showCursor(Frame& frame) {
    moveTo(frame, cursorRow(), cursorColumn());
    const CursorShape shape = cursorShape();
    setCursorVisibility(frame, shape == CursorShape::hidden ? 0 : shape == CursorShape::normal ? 1 : 2);
}

// A frame goes on from where the last one left the terminal.
Frame continuingFrame() {
    Frame frame;
    frame.out = std::move(render.beforeNextFrame);
    render.beforeNextFrame.clear();
    frame.row = render.terminalCursorRow;
    frame.column = render.terminalCursorColumn;
    frame.attribute = render.terminalAttribute;
    return frame;
}

void send(const Frame& frame) {
    render.terminalCursorRow = frame.row;
    render.terminalCursorColumn = frame.column;
    render.terminalAttribute = frame.attribute;
    if (!frame.out.empty() && !writeFully(STDOUT_FILENO, frame.out)) {
        // A terminal that takes no output has gone; the key wait notices the hang-up.
    }
}

void showSizeNotice() {
    Frame frame = continuingFrame();
    frame.out += render.sequences.clear + "Terminal zu klein: mindestens 80 x 25 Zeichen nötig";
    frame.out += "\r\n(jetzt " + std::to_string(render.terminalColumns) + " x " +
                 std::to_string(render.terminalRows) + ")";
    setCursorVisibility(frame, 0);
    frame.row = frame.column = frame.attribute = -1;
    send(frame);
    render.noticeShown = true;
    render.shownValid = false;
}

// The cells of `row` that differ from the cell memory's plain blank (light grey on
// black), from the left up to the last one.
int usedColumns(const ScreenCells& cells, int row) {
    int used = 0;
    for (int column = 0; column < screenColumns; ++column)
        if (cells[std::size_t(row)][std::size_t(column)] != Cell{}) used = column + 1;
    return used;
}

}  // namespace

void setUpColours() {
    loadSequences();
    render.glyphKnown = {};
    render.lookKnown = {};
    const int colours = tigetnum("colors");
    const bool canSetColours = !render.sequences.setForeground.empty() && !render.sequences.setBackground.empty();
    render.mode = ColourMode::monochrome;
    if (canSetColours && colours >= 16) render.mode = ColourMode::sixteenColours;
    else if (canSetColours && colours >= 8) render.mode = ColourMode::eightColours;
}

bool monochrome() { return render.mode == ColourMode::monochrome; }

void setTerminalSize(int rowCount, int columnCount) {
    render.terminalRows = rowCount;
    render.terminalColumns = columnCount;
}

bool largeEnough() { return render.terminalRows >= screenRows && render.terminalColumns >= screenColumns; }

void invalidate() {
    render.shownValid = false;
    render.shownCursor = -1;
    render.noticeShown = false;
    render.terminalCursorRow = render.terminalCursorColumn = render.terminalAttribute = -1;
}

void sendBeforeNextFrame(const std::string& sequence) { render.beforeNextFrame = sequence; }

void present() {
    if (!running()) return;
    if (events::takeResize()) adoptTerminalSize();
    if (!largeEnough()) {
        if (!render.noticeShown) showSizeNotice();
        return;
    }
    Frame frame = continuingFrame();
    const bool everything = render.noticeShown || !render.shownValid;
    if (everything) {
        // A larger terminal shows nothing beside the 80 x 25 cells.
        frame.out += render.sequences.clear;
        frame.row = frame.column = frame.attribute = -1;
        render.noticeShown = false;
    }
    const ScreenCells& cells = screenMemory();
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column) {
            const Cell& cell = cells[std::size_t(row)][std::size_t(column)];
            Cell& shown = render.shown[std::size_t(row)][std::size_t(column)];
            if (!everything && cell == shown) continue;
            drawCell(frame, row, column, cell);
            shown = cell;
        }
    render.shownValid = true;
    showCursor(frame);
    send(frame);
}

std::string screenForNormalBuffer() {
    const ScreenCells& cells = screenMemory();
    int lastRow = -1;
    for (int row = 0; row < screenRows; ++row)
        if (usedColumns(cells, row) > 0) lastRow = row;
    Frame frame;
    frame.out = render.sequences.clear;
    for (int row = 0; row <= lastRow; ++row) {
        const int used = usedColumns(cells, row);
        for (int column = 0; column < used; ++column)
            drawCell(frame, row, column, cells[std::size_t(row)][std::size_t(column)]);
    }
    frame.out += render.sequences.reset;
    moveTo(frame, lastRow < 0 ? 0 : lastRow, 0);
    if (lastRow >= 0) frame.out += "\r\n";
    return frame.out;
}

}  // namespace platform::terminal
