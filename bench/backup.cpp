// The backup of a 10 MB annual file (the safe copy: fresh temporary file, blocks,
// flush to the disk, length check, time stamp, rename) beside its peer, cp of the
// same file followed by an fsync of the copy; and the fsync alone, the device's
// share of both figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/cp437.h"
#include "files/filecopy.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr std::size_t annualFileSize = 10 * 1024 * 1024;

// A scratch directory with a 10 MB annual file of record-like lines.
struct Scratch {
    Scratch() {
        directory = fs::temp_directory_path() / ("quibbackup-" + std::to_string(getpid()));
        fs::create_directories(directory / "medium");
        std::ofstream out(directory / "quib.96", std::ios::binary);
        const std::string record =
            std::string("1996\r\n02.05.^^^^^03.05.^1   \r\nErika Muster^Vertrieb\r\n267.1^34.83913") + "¡"_cp[0];
        for (std::size_t written = 0; written < annualFileSize; written += record.size()) out << record;
    }
    ~Scratch() { fs::remove_all(directory); }
    std::string path(const char* name) const { return (directory / name).string(); }
    fs::path directory;
};

const Scratch& scratch() {
    static const Scratch files;
    return files;
}

bool fsyncFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool flushed = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    return flushed;
}

void BM_BackupCopy(benchmark::State& state) {
    const std::string source = scratch().path("quib.96");
    const std::string target = scratch().path("medium/quib.96");
    const std::string temporary = target + ".neu";
    for (auto _ : state)
        if (!platform::copyFileSafely(source.c_str(), temporary.c_str(), target.c_str()))
            state.SkipWithError("the backup failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(annualFileSize));
}

void BM_CpAndFsync(benchmark::State& state) {
    std::string source = scratch().path("quib.96");
    std::string target = scratch().path("medium/cp.96");
    std::string program = "cp";
    char* arguments[] = {program.data(), source.data(), target.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawnp(&child, "cp", nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0 || !fsyncFile(target))
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(annualFileSize));
}

// The device's share: a rewrite of the copy in place and its flush.
void BM_FsyncOfTheCopy(benchmark::State& state) {
    const std::string target = scratch().path("medium/quib.96");
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(scratch().path("quib.96"), target, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (!fsyncFile(target)) state.SkipWithError("fsync failed");
    }
}

}  // namespace

BENCHMARK(BM_BackupCopy)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CpAndFsync)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FsyncOfTheCopy)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
