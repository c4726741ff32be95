// Clock, loudspeaker, bell, delays, the critical-error hook, standard output, the end
// of the process and the current directory's name.
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "console/backend.h"
#include "console/cp437.h"
#include "console/system.h"

namespace platform {

namespace {

CriticalErrorHandler criticalErrorHandler = nullptr;
bool inCriticalErrorHandler = false;

bool allZero(const std::tm& time) {
    return time.tm_year == 0 && time.tm_mon == 0 && time.tm_mday == 0 && time.tm_hour == 0 &&
           time.tm_min == 0 && time.tm_sec == 0;
}

std::tm machineLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The clock of a headless run stands still: at the time of the options, with weekday
// and day of the year filled in, or, when they give none, at the machine's local time
// when the run first asks (every run is a process of its own).
std::tm headlessTime() {
    const std::tm& given = headless::options().now;
    if (allZero(given)) {
        static const std::tm firstReading = machineLocalTime();
        return firstReading;
    }
    std::tm time = given;
    std::tm normalised = time;
    timegm(&normalised);
    time.tm_wday = normalised.tm_wday;
    time.tm_yday = normalised.tm_yday;
    time.tm_isdst = 0;
    return time;
}

// The kernel's tone generator of a Linux virtual console. It stops by itself after
// the duration, even if the program is stopped in between.
bool kernelTone(int frequencyHz, int durationMs) {
    if (frequencyHz < 20 || frequencyHz > 20000) return false;
    const unsigned long timerTicks = 1193180UL / unsigned(frequencyHz);
    const unsigned long milliseconds = unsigned(durationMs) > 0xFFFF ? 0xFFFF : unsigned(durationMs);
    for (const int descriptor : {STDOUT_FILENO, STDIN_FILENO}) {
        char keyboardType = 0;
        if (ioctl(descriptor, KDGKBTYPE, &keyboardType) != 0) continue;  // not a virtual console
        if (ioctl(descriptor, KDMKTONE, (milliseconds << 16) | timerTicks) == 0) return true;
    }
    return false;
}

// Sleeps without a busy loop, a signal's interruption included.
void pause(unsigned milliseconds) {
    timespec left{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace

std::tm localNow() { return headless::active() ? headlessTime() : machineLocalTime(); }

void playTone(int frequencyHz, int durationMs) {
    // What the program drew before the tone is seen while the tone sounds.
    presentScreen();
    if (headless::active()) {
        headless::recordEvent("tone " + std::to_string(frequencyHz) + " " + std::to_string(durationMs));
        return;
    }
    if (!kernelTone(frequencyHz, durationMs)) ringBell();
    // The tone takes its time either way, so that the program's pace stays the same.
    if (durationMs > 0) pause(unsigned(durationMs));
}

void ringBell() {
    if (headless::active()) {
        headless::recordEvent("bell");
        return;
    }
    if (write(STDOUT_FILENO, "\a", 1) < 0) {
        // A terminal that cannot ring has nothing else to offer.
    }
}

// The screen is brought up to date first: the program waits with what it drew in
// view. In a headless run time stands still: the clock is fixed and a delay is over
// at once.
void sleepMs(unsigned milliseconds) {
    presentScreen();
    if (headless::active()) return;
    pause(milliseconds);
}

void installCriticalErrorHandler(CriticalErrorHandler handler) {
    criticalErrorHandler = handler;
    events::ignoreFileSizeSignal();
}

void failWritesOverTheSizeLimit() { events::ignoreFileSizeSignal(); }

void reportCriticalError() {
    // A write that fails while the handler runs (its end screen, the flush at exit)
    // only reports its error.
    if (criticalErrorHandler == nullptr || inCriticalErrorHandler) return;
    inCriticalErrorHandler = true;
    criticalErrorHandler();
    inCriticalErrorHandler = false;
}

void writeStandardOutput(const std::string& text) {
    const std::string utf8 = cp437ToUtf8(text);
    if (headless::active()) {
        headless::recordEvent("stdout " + utf8);
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
    // Output beside curses leaves the terminal in a state curses does not know.
    if (realTerminal().running()) realTerminal().invalidate();
}

std::string currentDirectoryText() {
    std::string path(256, '\0');
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) return {};
        path.resize(path.size() * 2);
    }
    path.resize(std::strlen(path.c_str()));
    return cp437::fromUtf8(path);
}

void exitProcess(int code) {
    if (headless::active()) {
        headless::recordEvent("exit " + std::to_string(code));
        headless::finish(headless::Ending::exited, code);
    }
    stopConsole();
    std::exit(code);
}

}  // namespace platform
