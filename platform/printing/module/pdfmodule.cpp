// The entry of libquibpdf.so: the table of the PDF renderer's functions.
#include "printing/printmodules.h"

extern "C" [[gnu::visibility("default")]] const platform::PdfModule* quibPdfModule() {
    static constexpr platform::PdfModule table{platform::printingModuleVersion, platform::startPdf,
                                               platform::printOnPdf, platform::finishPdf};
    return &table;
}
