// The console operations of console.h, handed to the backend in force: the headless
// one inside a test run, the real terminal otherwise.
#include "platform/backend.h"

namespace platform {

bool isMonochrome() {
    if (headless::active()) return headless::options().monochrome;
    terminal::start();
    return terminal::monochrome();
}

void presentScreen() {
    if (!headless::active()) terminal::present();
    else if (headless::options().recordPresentedScreens) headless::recordEvent("present " + headless::screenText(screenMemory()));
}

int waitForKey(int timeoutMs) {
    if (headless::active()) return headless::waitForKey();
    terminal::start();
    return terminal::waitForKey(timeoutMs);
}

void startConsole() {
    if (!headless::active()) terminal::start();
}

void stopConsole() {
    if (!headless::active()) terminal::stop();
}

void suspendConsole() {
    if (!headless::active()) terminal::suspend(true);
}

void resumeConsole() {
    if (!headless::active()) terminal::resume();
}

}  // namespace platform
