// The printer stream on PDF pages. Bytes come in as the printer would get them; the
// line being printed collects glyphs with their print mode, the page being printed
// collects its lines, and at the page's end every line goes onto it, placed column
// by column at the pitch of its mode, so that the columns of the forms and lists
// stand exactly under each other. A page is drawn only when it is complete because
// one line too wide for normal print puts the whole page into condensed print.
#include "printing/pdfrender.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "printing/pdffont.h"

namespace platform {

namespace {

constexpr double pageMargin = 28.35;  // 10 mm on every side
constexpr double usableWidth = pdfPageWidth - 2 * pageMargin;
constexpr double lineHeight = (pdfPageHeight - 2 * pageMargin) / pdfLinesPerPage;
// The widest lines of each pitch, with the widest left margin of 16 blanks: the
// 72-column report in normal print, the 126-column lists in condensed print.
constexpr double normalPitch = usableWidth / (72 + 16);
constexpr double condensedPitch = usableWidth / (126 + 16);

constexpr unsigned char formFeed = 0x0C;

struct Glyph {
    char32_t code;
    bool bold;
    bool condensed;
};

// The four fonts of a document: regular and bold, each at the normal and the
// condensed pitch.
using PdfFontSet = std::array<cairo_scaled_font_t*, 4>;

int fontIndex(bool bold, bool condensed) { return (bold ? 2 : 0) + (condensed ? 1 : 0); }

}  // namespace

struct PdfDocument {
    PdfOutput output = nullptr;
    void* target = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    PdfFontSet fonts{};
    PrintRendering rendering;
    std::string pending;       // bytes that may be the start of a control sequence
    std::vector<Glyph> line;   // the line being printed
    std::vector<std::vector<Glyph>> page;  // the lines of the page being printed
    bool pageDirty = false;    // something is on the page that has not been shown
    bool pageJustFilled = false;  // the page turned by itself after its last line
    int pagesShown = 0;
    bool bold = false;
    bool condensed = false;
};

namespace {

cairo_scaled_font_t* scaledFont(cairo_font_face_t* face, double size) {
    cairo_matrix_t scale, identity;
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    // Unhinted metrics: hinting would round the advance to whole units.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &scale, &identity, options);
    cairo_font_options_destroy(options);
    return font;
}

// The face at the size whose characters advance by pitch (a monospaced face: every
// character as far as "M").
cairo_scaled_font_t* fontAtPitch(cairo_font_face_t* face, double pitch) {
    constexpr double probeSize = 100.0;
    cairo_scaled_font_t* probe = scaledFont(face, probeSize);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(probe, "M", &extents);
    cairo_scaled_font_destroy(probe);
    const double advance = extents.x_advance > 0 ? extents.x_advance / probeSize : 0.6;
    return scaledFont(face, pitch / advance);
}

char32_t printedCharacter(const PrintRendering& rendering, unsigned char byte) {
    if (rendering.sevenBitLetters) {
        constexpr std::string_view sevenBit = "{|}[\\]~";
        constexpr std::u32string_view letters = U"äöüÄÖÜß";
        const std::size_t at = sevenBit.find(char(byte));
        if (at != std::string_view::npos) return letters[at];
    }
    if (byte == 0xFF) return U' ';  // the no-break space prints as a blank
    return cp437::toUnicode(byte);
}

// Draws characters first to last, all of one print mode, from column position x.
void drawRun(PdfDocument& document, const std::vector<Glyph>& glyphs, std::size_t first,
             std::size_t last, double x, double baseline) {
    const Glyph& mode = glyphs[first];
    cairo_scaled_font_t* font = document.fonts[fontIndex(mode.bold, mode.condensed)];
    const double pitch = mode.condensed ? condensedPitch : normalPitch;
    std::string text;
    for (std::size_t i = first; i < last; ++i) cp437::appendUtf8(text, glyphs[i].code);
    cairo_glyph_t* placed = nullptr;
    int placedCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(font, x, baseline, text.data(), int(text.size()), &placed,
                                         &placedCount, &clusters, &clusterCount,
                                         &flags) != CAIRO_STATUS_SUCCESS)
        return;
    // One glyph per character in a monospaced face: put each exactly on its column.
    if (placedCount == int(last - first))
        for (int i = 0; i < placedCount; ++i) placed[i].x = x + i * pitch;
    cairo_set_scaled_font(document.cairo, font);
    cairo_show_text_glyphs(document.cairo, text.data(), int(text.size()), placed, placedCount,
                           clusters, clusterCount, flags);
    cairo_glyph_free(placed);
    cairo_text_cluster_free(clusters);
}

// The characters of the line up to its last one that is not blank.
std::size_t inkedLength(const std::vector<Glyph>& line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1].code == U' ') --end;
    return end;
}

double pitchOf(const Glyph& glyph) { return glyph.condensed ? condensedPitch : normalPitch; }

// A line that does not fit the page width at the pitches of its modes: without the
// condensed sequences the 126-column lists stand in normal print.
bool tooWide(const std::vector<Glyph>& line) {
    double width = 0.0;
    for (std::size_t i = 0; i < inkedLength(line); ++i) width += pitchOf(line[i]);
    return width > usableWidth + 0.01;
}

void drawLine(PdfDocument& document, const std::vector<Glyph>& line, int row) {
    const std::size_t end = inkedLength(line);
    const double baseline = pageMargin + (row + 0.8) * lineHeight;
    double x = pageMargin;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= end; ++i) {
        const Glyph& start = line[first];
        if (i < end && line[i].bold == start.bold && line[i].condensed == start.condensed) continue;
        drawRun(document, line, first, i, x, baseline);
        x += double(i - first) * pitchOf(start);
        first = i;
    }
}

// The page in the pitch it needs: a page with a line too wide for normal print is
// printed condensed throughout, so that its columns keep standing under each other.
void drawPage(PdfDocument& document) {
    bool condensed = false;
    for (const std::vector<Glyph>& line : document.page) condensed = condensed || tooWide(line);
    for (std::vector<Glyph>& line : document.page)
        for (Glyph& glyph : line) glyph.condensed = glyph.condensed || condensed;
    for (std::size_t row = 0; row < document.page.size(); ++row)
        drawLine(document, document.page[row], int(row));
    document.page.clear();
}

void showPage(PdfDocument& document) {
    drawPage(document);
    cairo_show_page(document.cairo);
    ++document.pagesShown;
    document.pageDirty = false;
}

// Something is printed: a page that filled up by itself gives way to the next.
void beginPrinting(PdfDocument& document) {
    document.pageDirty = true;
    document.pageJustFilled = false;
}

// The line goes onto the page, to be drawn with it.
void takeLine(PdfDocument& document) {
    document.page.push_back(std::move(document.line));
    document.line.clear();
}

void endLine(PdfDocument& document) {
    beginPrinting(document);
    takeLine(document);
    if (int(document.page.size()) < pdfLinesPerPage) return;
    showPage(document);
    document.pageJustFilled = true;
}

// Blanks alone (the margin of a line that never came) leave no mark.
bool lineHasInk(const PdfDocument& document) {
    for (const Glyph& glyph : document.line)
        if (glyph.code != U' ') return true;
    return false;
}

void ejectPage(PdfDocument& document) {
    if (lineHasInk(document)) {
        beginPrinting(document);
        takeLine(document);
    }
    document.line.clear();
    // The page turned on its own just before: the form feed has nothing to eject.
    if (document.pageJustFilled) {
        document.pageJustFilled = false;
        return;
    }
    showPage(document);
}

void printByte(PdfDocument& document, unsigned char byte) {
    if (byte == '\n') return endLine(document);
    if (byte == formFeed) return ejectPage(document);
    if (byte < 0x20 || byte == 0x7F) return;  // CR and control bytes leave no mark
    document.line.push_back({printedCharacter(document.rendering, byte), document.bold,
                             document.condensed});
}

// The control sequences of the settings switch the print mode; a byte that cannot
// begin one any more is printed.
enum class SequenceMatch { none, partial, complete };

SequenceMatch matchSequences(PdfDocument& document) {
    const PrintRendering& r = document.rendering;
    const std::array<std::pair<const std::string*, void (*)(PdfDocument&)>, 4> sequences = {{
        {&r.boldOn, [](PdfDocument& d) { d.bold = true; }},
        {&r.boldOff, [](PdfDocument& d) { d.bold = false; }},
        {&r.condensedOn, [](PdfDocument& d) { d.condensed = true; }},
        {&r.condensedOff, [](PdfDocument& d) { d.condensed = false; }},
    }};
    bool partial = false;
    for (const auto& [sequence, apply] : sequences) {
        if (sequence->empty()) continue;
        if (*sequence == document.pending) {
            apply(document);
            return SequenceMatch::complete;
        }
        if (sequence->starts_with(document.pending)) partial = true;
    }
    return partial ? SequenceMatch::partial : SequenceMatch::none;
}

void takeByte(PdfDocument& document, unsigned char byte) {
    document.pending += char(byte);
    while (!document.pending.empty()) {
        const SequenceMatch match = matchSequences(document);
        if (match == SequenceMatch::partial) return;
        if (match == SequenceMatch::complete) {
            document.pending.clear();
            return;
        }
        printByte(document, static_cast<unsigned char>(document.pending.front()));
        document.pending.erase(0, 1);
    }
}

void destroyDocument(PdfDocument* document) {
    for (cairo_scaled_font_t* font : document->fonts)
        if (font != nullptr) cairo_scaled_font_destroy(font);
    if (document->cairo != nullptr) cairo_destroy(document->cairo);
    if (document->surface != nullptr) cairo_surface_destroy(document->surface);
    delete document;
}

cairo_status_t writeOutput(void* closure, const unsigned char* data, unsigned int length) {
    const PdfDocument& document = *static_cast<const PdfDocument*>(closure);
    return document.output(document.target, data, length) ? CAIRO_STATUS_SUCCESS
                                                           : CAIRO_STATUS_WRITE_ERROR;
}

void describeDocument(cairo_surface_t* surface, const PdfInfo& info) {
    const std::pair<cairo_pdf_metadata_t, const std::string*> entries[] = {
        {CAIRO_PDF_METADATA_TITLE, &info.title},
        {CAIRO_PDF_METADATA_AUTHOR, &info.author},
        {CAIRO_PDF_METADATA_CREATOR, &info.creator},
    };
    for (const auto& [entry, text] : entries)
        if (!text->empty()) cairo_pdf_surface_set_metadata(surface, entry, text->c_str());
}

}  // namespace

PdfDocument* startPdf(PdfOutput output, void* target, const PrintRendering& rendering,
                      const PdfInfo& info) {
    const PdfFonts& faces = pdfFonts();
    if (faces.regular == nullptr) return nullptr;
    auto* document = new PdfDocument;
    document->output = output;
    document->target = target;
    document->rendering = rendering;
    document->surface =
        cairo_pdf_surface_create_for_stream(writeOutput, document, pdfPageWidth, pdfPageHeight);
    document->cairo = cairo_create(document->surface);
    if (cairo_status(document->cairo) != CAIRO_STATUS_SUCCESS) {
        destroyDocument(document);
        return nullptr;
    }
    for (const bool bold : {false, true})
        for (const bool condensed : {false, true})
            document->fonts[fontIndex(bold, condensed)] = fontAtPitch(
                bold ? faces.bold : faces.regular, condensed ? condensedPitch : normalPitch);
    describeDocument(document->surface, info);
    cairo_set_source_rgb(document->cairo, 0, 0, 0);
    return document;
}

void printOnPdf(PdfDocument& document, std::string_view bytes) {
    for (const char byte : bytes) takeByte(document, static_cast<unsigned char>(byte));
}

bool finishPdf(PdfDocument* document) {
    if (document == nullptr) return false;
    // Bytes held back as a possible control sequence are printed after all.
    const std::string held = std::move(document->pending);
    document->pending.clear();
    for (const char byte : held) printByte(*document, static_cast<unsigned char>(byte));
    if (lineHasInk(*document)) endLine(*document);
    if (document->pageDirty || document->pagesShown == 0) showPage(*document);
    cairo_surface_finish(document->surface);
    const bool written = cairo_surface_status(document->surface) == CAIRO_STATUS_SUCCESS;
    destroyDocument(document);
    return written;
}

}  // namespace platform
