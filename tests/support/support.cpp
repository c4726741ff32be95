#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "console/cp437.h"

namespace fs = std::filesystem;

namespace testing_support {

std::string toCp437(std::string_view utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long codePoint = cp437::decodeUtf8(utf8, pos);
        const int byte = codePoint < 0 ? -1 : cp437::fromUnicode(char32_t(codePoint));
        out += byte < 0 ? '?' : char(byte);
    }
    return out;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    for (unsigned char byte : bytes) {
        const char32_t c = cp437::toUnicode(byte);
        if (c < 0x80) out += char(c);
        else if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); }
        else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "quibtest-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    if (made == nullptr) ADD_FAILURE() << "cannot create a scratch directory";
    path = made ? made : ".";
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    if (path != ".") fs::remove_all(path, ignored);
}

std::string ScratchDir::file(std::string_view name) const { return path + "/" + std::string(name); }

void ScratchDir::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ScratchDir::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool ScratchDir::exists(std::string_view name) const { return fs::exists(file(name)); }

void ScratchDir::copyPackageData() const {
    for (const auto& entry : fs::directory_iterator(packageDir())) {
        if (!entry.is_regular_file()) continue;
        const auto perms = entry.status().permissions();
        if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;  // a program
        fs::copy_file(entry.path(), fs::path(path) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

WorkingIn::WorkingIn(const ScratchDir& dir) : previous(fs::current_path()) { fs::current_path(dir.path); }

WorkingIn::~WorkingIn() { fs::current_path(previous); }

namespace {

// The year of a yearly foreign table quib.aYY (2000 + YY), 0 for another file name.
int rateTableYear(const std::string& name) {
    const bool table = name.size() == 8 && name.starts_with("quib.a") && std::isdigit((unsigned char)name[6]) &&
                       std::isdigit((unsigned char)name[7]);
    return table ? 2000 + std::stoi(name.substr(6)) : 0;
}

}  // namespace

void ScratchDir::removeTablesAfter(int year) const {
    for (const auto& entry : fs::directory_iterator(path))
        if (rateTableYear(entry.path().filename()) > year) fs::remove(entry.path());
}

std::string packageDir() { return QUIB_PACKAGE_DIR; }

std::vector<std::string> deliveredRateTables() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(packageDir()))
        if (rateTableYear(entry.path().filename()) > 0) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

static std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in{std::string(text)};
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string readGolden(std::string_view name) {
    std::ifstream in(fs::path(QUIB_GOLDEN_DIR) / std::string(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void expectGolden(std::string_view name, std::string_view actual) {
    const fs::path path = fs::path(QUIB_GOLDEN_DIR) / std::string(name);
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "golden file missing: " << path << " (run with UPDATE_GOLDEN=1)\n" << actual;
        return;
    }
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == actual) return;
    const auto want = splitLines(expected), got = splitLines(actual);
    std::ostringstream diff;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "<none>";
        const std::string g = i < got.size() ? got[i] : "<none>";
        if (w != g) diff << "line " << i + 1 << "\n  want: [" << w << "]\n  got:  [" << g << "]\n";
    }
    ADD_FAILURE() << "differs from golden " << path << "\n" << diff.str()
                  << (diff.str().empty() ? "(line ends or final newline differ)\n" : "");
}

}  // namespace testing_support
