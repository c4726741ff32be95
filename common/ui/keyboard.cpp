// The key wait with the running clock, the key state, the error signal and delays.
#include "ui/screen.h"

#include <chrono>

#include "console/console.h"
#include "console/system.h"
#include "core/exitcodes.h"
#include "core/settings.h"

namespace {

RequestHandler breakRequestHandler = nullptr;
RequestHandler terminationRequestHandler = nullptr;

void handleRequest(RequestHandler handler) {
    if (handler != nullptr) handler();
    platform::exitProcess(exitAborted);
}

// The wait for a key ends at the next full second so that the clock moves on time
// while an idle program sleeps.
int millisecondsToNextSecond() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    return int(1000 - milliseconds % 1000);
}

// No key: the wait may have ended for a break or a closed terminal, which are
// handled here, at a point where no screen operation is half done.
void handlePendingRequests() {
    if (platform::takeBreakRequest()) handleRequest(breakRequestHandler);
    if (platform::terminationRequested()) handleRequest(terminationRequestHandler);
}

}  // namespace

int readKey(std::uint8_t clockAttribute) {
    for (;;) {
        showClock(clockAttribute);
        platform::presentScreen();
        const int key = platform::waitForKey(millisecondsToNextSecond());
        if (key != 0) return key;
        handlePendingRequests();
    }
}

int takeTypedKey(std::uint8_t clockAttribute) {
    showClock(clockAttribute);
    platform::presentScreen();
    const int key = platform::pollKey();
    if (key == 0) handlePendingRequests();
    return key;
}

void installKeyWaitHandlers(RequestHandler onBreak, RequestHandler onTermination) {
    breakRequestHandler = onBreak;
    terminationRequestHandler = onTermination;
}

int getKey() {
    const int key = readKey(colours.box);
    if (!isExtendedKey(key)) {
        keyState.lastKey = std::int16_t(key);
        return key;
    }
    keyState.lastScanCode = std::int16_t(scanCodeOf(key));
    keyState.lastKey = 0;
    return keyState.lastScanCode;
}

void errorSignal(Tone tone) {
    switch (settings.errorSignalMode) {
    case 1: platform::playTone(tone.frequencyHz, tone.durationMs); break;
    case 2: platform::ringBell(); break;
    default: break;
    }
}

// The system's sleep needs no calibration, so a call with 0 has nothing to do.
void delayMs(std::uint32_t milliseconds) {
    if (milliseconds != 0) platform::sleepMs(milliseconds);
}
