// Whole-program timings of quibmnp, quibdrp and quibdip on a real pseudo terminal
// (80 x 25), each beside its peer on the same kind of terminal:
//   - start to the first complete frame of the menu (median of 20 starts, the
//     programs and less alternating) and the writes to the terminal until then,
//     quibmnp, quibdrp and quibdip 3 (to its settings editor) beside less showing a
//     small file,
//   - a change of program, quibmnp -> quibdrp -> quibmnp (a key in each menu until
//     the other menu is complete, median of 20), beside the same change between
//     two runs of a minimal C++ program (bench_exec_peer),
//   - the sort of an annual file of 100,000 reports by quibdrp, from the key that
//     confirms it to "Sortieren beendet" on the terminal (the finishing tone sounds
//     after it), beside cp + fsync of the same file,
//   - CPU used while idle for 10 seconds (quibmnp and quibdrp at their menus, vim
//     in a new file, where vim is installed),
//   - CPU and writes per keystroke, one key every 20 ms typed into a field of the
//     report entry (vim: into its insert mode), the same keys for both.
//
//   bench_terminal PACKAGE_DIR
//
// CPU time is the process's CPU clock (clock_getcpuclockid, nanoseconds), writes
// are the write calls the kernel counted (/proc/PID/io, syscw). Each run copies the
// package into a scratch directory, so the data files are the delivered ones.

#include <fcntl.h>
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
#include <iterator>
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
// less showing a file of a few lines: its frame is complete with the "(END)" prompt.
const Subject less = {"less", {"less", "klein.txt"}, "(END)", ""};

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

double milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Starts {
    std::vector<double> times;
    long writes = 0;
    bool failed = false;
};

// One start to the ready marker, added to the subject's times.
void timeOneStart(const fs::path& directory, const Subject& subject, Starts& starts) {
    const auto begin = Clock::now();
    Child child = startProgram(directory, subject.command);
    const bool shown = readUntil(child, subject.readyMarker, 5000);
    const double ms = milliseconds(begin);
    starts.writes = writeCalls(child.pid);
    stopProgram(child);
    if (shown) starts.times.push_back(ms);
    starts.failed = starts.failed || !shown;
}

void reportStarts(const Subject& subject, const Starts& starts) {
    if (starts.failed || starts.times.empty()) {
        std::printf("%s start: the first frame did not appear\n", subject.name.c_str());
        return;
    }
    const auto [least, most] = std::minmax_element(starts.times.begin(), starts.times.end());
    std::printf("%s start to first complete frame: median %.1f ms (min %.1f, max %.1f, %zu starts), "
                "%ld write(s) to the terminal\n",
                subject.name.c_str(), median(starts.times), *least, *most, starts.times.size(), starts.writes);
}

// The subjects started in turn, 20 times each, so that all of them meet the same
// load of the machine.
void measureStarts(const fs::path& directory, const std::vector<Subject>& subjects) {
    std::vector<Starts> starts(subjects.size());
    for (int run = 0; run < 20; ++run)
        for (std::size_t i = 0; i < subjects.size(); ++i) timeOneStart(directory, subjects[i], starts[i]);
    for (std::size_t i = 0; i < subjects.size(); ++i) reportStarts(subjects[i], starts[i]);
}

// Milliseconds from the key sent to the marker on the terminal; -1 when it did not
// come.
double keyToMarker(Child& child, const std::string& key, const std::string& marker) {
    drain(child, 50);
    const auto begin = Clock::now();
    if (write(child.master, key.data(), key.size()) != ssize_t(key.size())) return -1;
    return readUntil(child, marker, 10000) ? milliseconds(begin) : -1;
}

struct Change {
    std::string name;
    std::vector<std::string> command;
    std::string key, firstMarker, secondMarker;  // the key leads from one to the other
};

// A change there and back, 20 times: the medians of each way.
void measureChange(const fs::path& directory, const Change& change) {
    Child child = startProgram(directory, change.command);
    if (!readUntil(child, change.firstMarker, 5000)) {
        std::printf("%s: not ready\n", change.name.c_str());
        stopProgram(child);
        return;
    }
    std::vector<double> there, back;
    for (int run = 0; run < 20; ++run) {
        const double away = keyToMarker(child, change.key.substr(0, 1), change.secondMarker);
        const double home = keyToMarker(child, change.key.substr(1, 1), change.firstMarker);
        if (away < 0 || home < 0) break;
        there.push_back(away);
        back.push_back(home);
    }
    stopProgram(child);
    if (there.size() < 20) {
        std::printf("%s: a change did not complete\n", change.name.c_str());
        return;
    }
    std::printf("%s: %.1f ms there, %.1f ms back, %.1f ms both ways (medians of 20)\n", change.name.c_str(),
                median(there), median(back), median(there) + median(back));
}

// An annual file of 1996 with `reports` copies of the sample record, departing on
// every day of the year in a scrambled order.
void writeSortableFile(const fs::path& path, int reports) {
    std::ifstream in(QUIB_RECORD_SAMPLE, std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string file;
    file.reserve(sample.size() * std::size_t(reports));
    for (int i = 0; i < reports; ++i) {
        int rest = 1 + int((std::uint32_t(i) * 2654435761u) % 366u), month = 1;
        while (rest > lengths[month - 1]) rest -= lengths[month++ - 1];
        char date[8];
        std::snprintf(date, sizeof date, "%02d.%02d.", rest % 100, month % 100);
        file += sample;
        file.replace(file.size() - sample.size() + 6, 6, date);
    }
    std::ofstream(path, std::ios::binary) << file;
}

double copyAndFsync(const fs::path& from, const fs::path& to) {
    const auto begin = Clock::now();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    const int descriptor = open(to.c_str(), O_WRONLY);
    fsync(descriptor);
    close(descriptor);
    return milliseconds(begin);
}

// The sort by quibdrp (menu item 9, the year, "j"), five times on a fresh copy of
// the file, each beside cp + fsync of the same file.
void measureSort(const fs::path& directory, int reports) {
    const fs::path original = directory / "quib.org", annual = directory / "quib.96";
    writeSortableFile(original, reports);
    std::vector<double> sorts, copies;
    for (int run = 0; run < 5; ++run) {
        copies.push_back(copyAndFsync(original, directory / "quib.cpy"));
        copyAndFsync(original, annual);
        Child child = startProgram(directory, quibdrp.command);
        const bool ready = readUntil(child, quibdrp.readyMarker, 5000) && keyToMarker(child, "9", "Jahr:") >= 0 &&
                           keyToMarker(child, "1996\r", "Jahresdatei sortieren?") >= 0;
        const double sorted = ready ? keyToMarker(child, "j", "Sortieren beendet") : -1;
        stopProgram(child);
        if (sorted < 0) {
            std::printf("sort: \"Sortieren beendet\" did not appear\n");
            return;
        }
        sorts.push_back(sorted);
    }
    fs::remove(original);
    fs::remove(directory / "quib.cpy");
    std::printf("sort of %d reports (%.1f MB), key to \"Sortieren beendet\": median %.1f ms; cp + fsync of the "
                "file: median %.1f ms (5 runs each)\n",
                reports, double(fs::file_size(annual)) / 1e6, median(sorts), median(copies));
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
    std::ofstream(directory / "klein.txt") << "Reiseabrechnung\nJahresliste 1996\nEnde\n";
    std::vector<Subject> starting = {quibmnp, quibdrp, quibdipSettings};
    if (installed("less")) starting.push_back(less);
    else std::printf("less is not installed: no peer figure for the start\n");
    measureStarts(directory, starting);
    measureChange(directory, {"quibmnp -> quibdrp -> quibmnp", {"./quibmnp"}, "20", "0 = Ende", "0 = Zur Auswahl"});
    measureChange(directory, {"minimal C++ program -> itself -> itself", {QUIB_EXEC_PEER}, "\n\n", "bereit a", "bereit b"});
    measureSort(directory, 100000);
    const bool withPeer = installed("vim");
    if (!withPeer) std::printf("vim is not installed: no peer figures\n");
    measureIdle(directory, quibmnp);
    measureIdle(directory, quibdrp);
    if (withPeer) measureIdle(directory, vim);
    measureKeystrokes(directory, quibmnp);
    if (withPeer) measureKeystrokes(directory, vim);
    fs::remove_all(directory);
    return 0;
}
