// fontconfig picks the face: the preferred family first, any other monospaced one
// after it, but only a face that covers the characters a printout can hold.
#include "printing/pdffont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "console/cp437.h"

namespace platform {

namespace {

// Every character of the upper half of code page 437 a printout may contain:
// the letters, and the lines and corners the separators and boxes are drawn with.
FcCharSet* neededCharacters() {
    FcCharSet* characters = FcCharSetCreate();
    for (char32_t c = U' '; c < 0x7F; ++c) FcCharSetAddChar(characters, c);
    for (const char32_t c : {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'─', U'═', U'│', U'║'})
        FcCharSetAddChar(characters, c);
    return characters;
}

cairo_font_face_t* findFace(int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans Mono"));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
    FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcCharSet* characters = neededCharacters();
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    cairo_font_face_t* face = nullptr;
    FcCharSet* covered = nullptr;
    int spacing = 0;
    if (match != nullptr && FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) == FcResultMatch &&
        FcCharSetIsSubset(characters, covered) &&
        FcPatternGetInteger(match, FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO)
        face = cairo_ft_font_face_create_for_pattern(match);
    if (match != nullptr) FcPatternDestroy(match);
    FcCharSetDestroy(characters);
    return face;
}

}  // namespace

const PdfFonts& pdfFonts() {
    static const PdfFonts fonts = [] {
        PdfFonts found{findFace(FC_WEIGHT_REGULAR), findFace(FC_WEIGHT_BOLD)};
        if (found.regular == nullptr || found.bold == nullptr) return PdfFonts{};
        return found;
    }();
    return fonts;
}

}  // namespace platform
