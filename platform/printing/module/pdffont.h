// The monospaced font of the PDF printouts, found with fontconfig: a fixed-pitch
// face that has the box-drawing characters and the German letters of code page 437.
#pragma once

#include <cairo.h>

namespace platform {

struct PdfFonts {
    cairo_font_face_t* regular = nullptr;
    cairo_font_face_t* bold = nullptr;
};

// Both faces, or nullptrs when no such font is installed. The faces live as long
// as the program.
const PdfFonts& pdfFonts();

}  // namespace platform
