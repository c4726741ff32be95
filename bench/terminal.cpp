// Whole-program timings of quibmnp and quibdrp on a real pseudo terminal (80 x 25),
// with vim on the same kind of terminal as the peer where it is installed:
//   - start to the first complete frame of the menu (median of 20 starts) and the
//     writes to the terminal until then, quibmnp and quibdrp side by side, and of
//     quibdip 3 to its settings editor,
//   - CPU used while idle for 10 seconds (quibmnp and quibdrp at their menus, vim
//     in a new file),
//   - CPU and writes per keystroke, one key every 20 ms typed into a field of the
//     report entry (vim: into its insert mode), the same keys for both.
//
//   bench_terminal PACKAGE_DIR
//
// CPU time is the process's CPU clock (clock_getcpuclockid, nanoseconds), writes
// are the write calls the kernel counted (/proc/PID/io, syscw). Each run copies the
// package into a scratch directory, so the data files are the delivered ones.

#include <pty.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Child {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

Child startProgram(const fs::path& directory, const std::vector<std::string>& command) {
    Child child;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    child.pid = forkpty(&child.master, nullptr, nullptr, &size);
    if (child.pid == 0) {
        if (chdir(directory.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// Reads what arrives within waitMs; false when nothing came or the program ended.
bool readSome(Child& child, int waitMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(child.master, &set);
    timeval wait{waitMs / 1000, (waitMs % 1000) * 1000};
    if (select(child.master + 1, &set, nullptr, nullptr, &wait) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(child.master, buffer, sizeof buffer);
    if (count <= 0) return false;
    child.output.append(buffer, std::size_t(count));
    return true;
}

// Reads until `marker` has appeared, or the time runs out.
bool readUntil(Child& child, const std::string& marker, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (child.output.find(marker) == std::string::npos) {
        if (Clock::now() > deadline) return false;
        readSome(child, 10);
    }
    return true;
}

// Reads until nothing has come for quietMs.
void drain(Child& child, int quietMs) {
    while (readSome(child, quietMs)) {
    }
    child.output.clear();
}

void stopProgram(Child& child) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.master);
}

// User plus system CPU seconds of a running process, from its CPU clock.
double cpuSeconds(pid_t pid) {
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

// The write calls the process has made so far.
long writeCalls(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string name;
    long value = 0;
    while (io >> name >> value)
        if (name == "syscw:") return value;
    return -1;
}

fs::path makeDataDirectory(const fs::path& package) {
    fs::path directory = fs::temp_directory_path() / ("quibbench-" + std::to_string(getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    for (const auto& entry : fs::directory_iterator(package))
        fs::copy_file(entry.path(), directory / entry.path().filename());
    return directory;
}

// A program under measurement: how it is started, what it shows when it is ready,
// and the key that takes it to where keys are typed.
struct Subject {
    std::string name;
    std::vector<std::string> command;
    std::string readyMarker;
    std::string toTyping;
};

const Subject quibmnp = {"quibmnp", {"./quibmnp"}, "0 = Ende", "1"};
// quibdrp's last menu item; item 1 leads to the year field of the selection.
const Subject quibdrp = {"quibdrp", {"./quibdrp"}, "0 = Zur Auswahl", "1"};
// A label of the settings editor, which is drawn in one frame with the whole list.
const Subject quibdipSettings = {"quibdip 3", {"./quibdip", "3"}, "Druckerausgang", ""};
const Subject vim = {"vim", {"vim", "-u", "NONE", "-i", "NONE", "-N", "-n", "bench.txt"}, "bench.txt", "i"};

bool vimInstalled() { return std::system("command -v vim >/dev/null 2>&1") == 0; }

void measureStart(const fs::path& directory, const Subject& subject) {
    std::vector<double> times;
    long writes = 0;
    for (int run = 0; run < 20; ++run) {
        const auto begin = Clock::now();
        Child child = startProgram(directory, subject.command);
        const bool shown = readUntil(child, subject.readyMarker, 5000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        writes = writeCalls(child.pid);
        stopProgram(child);
        if (!shown) {
            std::printf("%s start: the menu did not appear\n", subject.name.c_str());
            return;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s start to first complete frame: median %.1f ms (min %.1f, max %.1f, 20 starts), "
                "%ld write(s) to the terminal\n",
                subject.name.c_str(), times[times.size() / 2], times.front(), times.back(), writes);
}

// Starts the subject and waits until it is ready and quiet; false when it never was.
bool startReady(const fs::path& directory, const Subject& subject, Child& child) {
    child = startProgram(directory, subject.command);
    if (!readUntil(child, subject.readyMarker, 5000)) {
        std::printf("%s: not ready\n", subject.name.c_str());
        stopProgram(child);
        return false;
    }
    drain(child, 200);
    return true;
}

void measureIdle(const fs::path& directory, const Subject& subject) {
    Child child;
    if (!startReady(directory, subject, child)) return;
    const double before = cpuSeconds(child.pid);
    // Keep reading the clock updates so the program never blocks on a full terminal.
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) drain(child, 100);
    const double used = cpuSeconds(child.pid) - before;
    stopProgram(child);
    std::printf("%s idle for 10 s: %.6f CPU seconds\n", subject.name.c_str(), used);
}

void measureKeystrokes(const fs::path& directory, const Subject& subject) {
    Child child;
    if (!startReady(directory, subject, child)) return;
    if (write(child.master, subject.toTyping.data(), subject.toTyping.size()) < 0) return;
    drain(child, 300);
    const int count = 500;
    const char* keys[] = {"7", "\x1b[D", "\x1b[C", "\x1b[H"};  // digit, left, right, Home
    const double cpuBefore = cpuSeconds(child.pid);
    const long writesBefore = writeCalls(child.pid);
    auto next = Clock::now();
    for (int i = 0; i < count; ++i) {
        const std::string key = keys[i % 4];
        if (write(child.master, key.data(), key.size()) != ssize_t(key.size())) break;
        next += std::chrono::milliseconds(20);
        while (Clock::now() < next) readSome(child, 1);
        child.output.clear();
    }
    drain(child, 300);
    const double used = cpuSeconds(child.pid) - cpuBefore;
    const long writes = writeCalls(child.pid) - writesBefore;
    stopProgram(child);
    std::printf("%s keystrokes, one per 20 ms: %.1f microseconds CPU each, %.2f writes each (%d keys)\n",
                subject.name.c_str(), used / count * 1e6, double(writes) / count, count);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_terminal PACKAGE_DIR\n");
        return 2;
    }
    const fs::path directory = makeDataDirectory(argv[1]);
    const bool withPeer = vimInstalled();
    if (!withPeer) std::printf("vim is not installed: no peer figures\n");
    measureStart(directory, quibmnp);
    measureStart(directory, quibdrp);
    measureStart(directory, quibdipSettings);
    measureIdle(directory, quibmnp);
    measureIdle(directory, quibdrp);
    if (withPeer) measureIdle(directory, vim);
    measureKeystrokes(directory, quibmnp);
    if (withPeer) measureKeystrokes(directory, vim);
    fs::remove_all(directory);
    return 0;
}
