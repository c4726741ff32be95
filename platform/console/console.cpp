// The console operations of console.h, handed to the backend in force: the headless
// one inside a test run, the real terminal otherwise.
#include "console/backend.h"

namespace platform {

namespace {

// No terminal: a program that never asked for one draws nothing and reads no key.
constexpr TerminalOperations noTerminal = {
    .start = [] {},
    .stop = [] {},
    .suspend = [](bool) {},
    .resume = [] {},
    .running = [] { return false; },
    .monochrome = [] { return false; },
    .present = [] {},
    .invalidate = [] {},
    .waitForKey = [](int) { return 0; },
    .waitRawKey = [] {},
};
const TerminalOperations* terminalInForce = &noTerminal;

}  // namespace

void setTerminalOperations(const TerminalOperations& operations) { terminalInForce = &operations; }

const TerminalOperations& realTerminal() { return *terminalInForce; }

bool isMonochrome() {
    if (headless::active()) return headless::options().monochrome;
    realTerminal().start();
    return realTerminal().monochrome();
}

void presentScreen() {
    if (!headless::active()) realTerminal().present();
    else if (headless::options().recordPresentedScreens) headless::recordEvent("present " + headless::screenText(screenMemory()));
}

int waitForKey(int timeoutMs) {
    if (headless::active()) return headless::waitForKey();
    realTerminal().start();
    return realTerminal().waitForKey(timeoutMs);
}

int pollKey() {
    if (headless::active()) return headless::pollKey();
    realTerminal().start();
    return realTerminal().waitForKey(0);
}

void startConsole() {
    if (!headless::active()) realTerminal().start();
}

void stopConsole() {
    if (!headless::active()) realTerminal().stop();
}

void suspendConsole() {
    if (!headless::active()) realTerminal().suspend(true);
}

void resumeConsole() {
    if (!headless::active()) realTerminal().resume();
}

}  // namespace platform
