// Helpers shared by the tests: a scratch data directory per test (also as the
// current directory), golden files compared exactly (UPDATE_GOLDEN=1 rewrites them),
// and CP437 <-> UTF-8 for writing fixtures, filling fields and reading results.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// UTF-8 text -> CP437 bytes (for fixtures), and back (for messages and goldens).
std::string toCp437(std::string_view utf8);
std::string toUtf8(std::string_view cp437Bytes);

// A text (UTF-8 here) in CP437, blank-padded to the width of its field: a field of
// a data file as the programs write it.
inline std::string padded(std::string_view utf8, std::size_t width) {
    const std::string text = toCp437(utf8);
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// A typed field: the text (UTF-8 here, CP437 in the field), blank-padded to the
// width of its input field as the line editor leaves it.
template <std::size_t N>
void typed(char (&field)[N], std::string_view utf8) {
    std::snprintf(field, N, "%-*s", int(N - 1), toCp437(utf8).c_str());
}

// A field stored exactly as given (dates, times, numbers), in CP437.
template <std::size_t N>
void exact(char (&field)[N], std::string_view utf8) {
    std::snprintf(field, N, "%s", toCp437(utf8).c_str());
}

// A fresh temporary directory, removed with its contents at the end of the test.
struct ScratchDir {
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path;
    std::string file(std::string_view name) const;          // path/name
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;          // bytes, "" when missing
    bool exists(std::string_view name) const;
    // Copies every data file of the built package (not the programs) into the directory.
    void copyPackageData() const;
    // Removes the yearly foreign tables of the years after `year` (quib.a27 and on for
    // 2026): the directory then holds no table of those years, whatever the package
    // delivers.
    void removeTablesAfter(int year) const;
};

// The scratch directory is the current directory (where the programs open their
// data files) while this lives.
struct WorkingIn {
    explicit WorkingIn(const ScratchDir& dir);
    ~WorkingIn();
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;
    std::filesystem::path previous;
};

// Compares text with tests/golden/<name>; a difference fails the test and prints a
// line-by-line diff. With UPDATE_GOLDEN=1 in the environment the file is (re)written.
void expectGolden(std::string_view name, std::string_view actual);
// The bytes of tests/golden/<name>; "" when it is missing.
std::string readGolden(std::string_view name);

// The built package directory (programs and delivered data files).
std::string packageDir();
// The names of the yearly foreign tables the package delivers, quib.aYY, by year.
std::vector<std::string> deliveredRateTables();

}  // namespace testing_support
