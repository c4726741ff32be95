// The printout streams of the routes. Device and spool file are DOS text-mode files
// appended to; a PDF is rendered while the printout is written, into a file without
// a name in the folder (or straight into the queue's job), and only a complete
// document gets its name, so no half PDF is ever seen under a printout's name.
#include "printing/printjobs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "console/backend.h"
#include "console/system.h"
#include "files/dosfile.h"
#include "printing/printqueue.h"

namespace platform {

namespace {

std::array<PrinterRoute, maxPrinterPorts> routes;

// A printout on its way into a PDF file of a folder or into a queue.
struct PdfPrintout {
    PdfDocument* document = nullptr;
    PrintJobKind kind = PrintJobKind::report;
    std::string folder;
    int descriptor = -1;       // the unnamed file in the folder
    std::string scratchName;   // its temporary name where the folder has no unnamed files
    QueueJob* job = nullptr;   // or the queue's job
    bool failed = false;
};

const char* kindName(PrintJobKind kind) {
    switch (kind) {
    case PrintJobKind::report: return "Abrechnung";
    case PrintJobKind::reportBatch: return "Abrechnungen";
    case PrintJobKind::yearList: return "Jahresliste";
    case PrintJobKind::monthList: return "Monatsliste";
    case PrintJobKind::explanations: return "Erlaeuterungen";
    }
    return "Ausdruck";
}

bool toFolderFile(void* target, const unsigned char* data, unsigned int length) {
    auto& printout = *static_cast<PdfPrintout*>(target);
    const std::string_view bytes(reinterpret_cast<const char*>(data), length);
    if (writeFully(printout.descriptor, bytes)) return true;
    if (isDeviceError(errno)) reportCriticalError();
    return false;
}

bool toQueue(void* target, const unsigned char* data, unsigned int length) {
    return writeQueueJob(*static_cast<PdfPrintout*>(target)->job, data, length);
}

// The file of the PDF in the folder: unnamed until it is complete where the file
// system allows, else under a hidden temporary name of its own.
bool openFolderFile(PdfPrintout& printout) {
    printout.descriptor = open(printout.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (printout.descriptor >= 0) return true;
    std::string name = printout.folder + "/.quibdruck-XXXXXX";
    printout.descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (printout.descriptor < 0) return false;
    printout.scratchName = name;
    return true;
}

// Gives the complete file its name, never over an existing file: a second printout
// of the same second gets "_2", "_3" ...
bool nameFolderFile(const PdfPrintout& printout) {
    const std::string stem = printout.folder + "/" + pdfFileStem(printout.kind);
    const std::string source = printout.scratchName.empty()
                                   ? "/proc/self/fd/" + std::to_string(printout.descriptor)
                                   : printout.scratchName;
    const int flags = printout.scratchName.empty() ? AT_SYMLINK_FOLLOW : 0;
    for (int number = 1; number < 1000; ++number) {
        const std::string name = stem + (number > 1 ? "_" + std::to_string(number) : "") + ".pdf";
        if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), flags) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

bool completeFolderFile(PdfPrintout& printout, bool rendered) {
    const bool complete = rendered && fsync(printout.descriptor) == 0 && nameFolderFile(printout);
    if (!printout.scratchName.empty()) unlink(printout.scratchName.c_str());
    close(printout.descriptor);
    return complete;
}

ssize_t writePdfPrintout(void* cookie, const char* data, std::size_t size) {
    auto& printout = *static_cast<PdfPrintout*>(cookie);
    printOnPdf(*printout.document, std::string_view(data, size));
    return ssize_t(size);
}

int closePdfPrintout(void* cookie) {
    auto* printout = static_cast<PdfPrintout*>(cookie);
    const bool rendered = finishPdf(printout->document);
    const bool complete = printout->job != nullptr ? finishQueueJob(printout->job, rendered)
                                                   : completeFolderFile(*printout, rendered);
    delete printout;
    return complete ? 0 : EOF;
}

std::FILE* openPdfPrintout(const PrinterRoute& route, PrintJobKind kind,
                           const PrintRendering& rendering) {
    auto* printout = new PdfPrintout;
    printout->kind = kind;
    printout->folder = route.target;
    const bool toFolder = route.kind == PrinterRouteKind::pdfFolder;
    if (toFolder ? openFolderFile(*printout)
                 : (printout->job = startQueueJob(route.target, kindName(kind))) != nullptr)
        printout->document = startPdf(toFolder ? toFolderFile : toQueue, printout, rendering);
    const cookie_io_functions_t functions{nullptr, writePdfPrintout, nullptr, closePdfPrintout};
    std::FILE* file = printout->document != nullptr ? fopencookie(printout, "w", functions) : nullptr;
    if (file != nullptr) return file;
    if (printout->document != nullptr) finishPdf(printout->document);
    if (printout->job != nullptr) finishQueueJob(printout->job, false);
    if (printout->descriptor >= 0) completeFolderFile(*printout, false);
    delete printout;
    return nullptr;
}

}  // namespace

void setPrinterRoute(int port, const PrinterRoute& route) {
    if (port < 0 || port >= maxPrinterPorts) return;
    // Paths and queue names come in code page 437 like every data file; the system
    // names them in UTF-8.
    routes[std::size_t(port)] = {route.kind, cp437ToUtf8(route.target)};
}

void resetPrinterRoutes() { routes = {}; }

const PrinterRoute& printerRoute(int port) {
    static const PrinterRoute standard;
    return port >= 0 && port < maxPrinterPorts ? routes[std::size_t(port)] : standard;
}

std::FILE* openPrinterPort(int port, PrintJobKind kind, const PrintRendering& rendering) {
    if (port < 0 || port >= maxPrinterPorts) return nullptr;
    const PrinterRoute& route = printerRoute(port);
    switch (route.kind) {
    case PrinterRouteKind::standard: return openDosFile(printerPath(port).c_str(), "a");
    case PrinterRouteKind::device:
    case PrinterRouteKind::spoolFile: return openDosFile(route.target.c_str(), "a");
    case PrinterRouteKind::pdfFolder:
    case PrinterRouteKind::printQueue: return openPdfPrintout(route, kind, rendering);
    }
    return nullptr;
}

std::string pdfFileStem(PrintJobKind kind) {
    const std::tm now = localNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S_", &now);
    return stamp + std::string(kindName(kind));
}

}  // namespace platform
