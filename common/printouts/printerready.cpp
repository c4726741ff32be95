#include "printouts/printerready.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "core/settings.h"
#include "printing/printers.h"
#include "printing/printjobs.h"
#include "printing/printqueue.h"
#include "printouts/printroutes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

// The state of the print queue the port is routed to, as a line under the ready
// message: "Warteschlange Buero: angehalten". Empty for the other routes.
std::string queueStateLine(int port) {
    const platform::PrinterRoute& route = platform::printerRoute(port);
    if (route.kind != platform::PrinterRouteKind::printQueue) return {};
    std::string_view state;
    switch (platform::printQueueState(route.target)) {
    case platform::QueueState::ready: return {};
    case platform::QueueState::stopped: state = "angehalten"; break;
    case platform::QueueState::rejecting: state = "nimmt keine Aufträge an"_cp; break;
    case platform::QueueState::missing: state = "nicht vorhanden"; break;
    case platform::QueueState::unreachable: state = "Druckdienst nicht erreichbar"; break;
    }
    // The line stays inside the box on the screen: a long name is cut.
    constexpr std::size_t widest = 72;
    const std::size_t nameRoom = widest - std::min(widest, state.size() + 16);
    return "Warteschlange " + platform::printerRouteLabel(port).substr(0, nameRoom) + ": " + std::string(state);
}

// What keeps the port from printing, where it can be named: the printing module or
// library its rendering route lacks, else the state of its print queue.
std::string readyProblem(int port) {
    if (port < 0 || port > 2) return {};
    const std::string missing = platform::printerProblem(port);
    return missing.empty() ? queueStateLine(port) : missing;
}

}  // namespace

int waitPrinterReady() {
    loadPrinterRoutes();
    for (;;) {
        const int port = settings.printerPort[3] - '1';
        // A port name other than LPT1 to LPT3 names no printer: it is never ready.
        const bool ioError = port < 0 || port > 2 || (platform::printerStatus(port) & 8) != 0;
        if (!ioError) return 0;
        drawMessageBox("Drucker bereit machen, Taste drücken, ESC bricht ab"_cp, readyProblem(port),
                       MessagePlace::top, shortErrorTone);
        getKey();
        clearMessage();
        if (keyState.lastKey == key::escape) return 1;
    }
}
