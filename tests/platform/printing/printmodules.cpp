// A printing module is opened only from a safe place: it and its folder belong to
// root or to the owner of the running program, and no one else may write them.
#include "printing/printmodules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/support.h"

namespace {

using testing_support::ScratchDir;
namespace fs = std::filesystem;

constexpr const char* module = "libquibpdf.so";
// A user id other than root's and the tester's; the messages show it as a number. The group 40000
// in the cases below is likewise a foreign one.
constexpr uid_t colleague = 40002;

struct ModuleCase {
    const char* what;
    // Changes the safe starting state in the one respect the case is about.
    std::function<void(const ScratchDir& dir)> plant;
    std::string problem;  // after "Druckmodul libquibpdf.so unsicher: "; empty: safe
    bool needsRoot = false;
};

TEST(PrintModules, OnlyAModuleInASafePlaceIsOpened) {
    const auto modeOf = [](mode_t mode) {
        // The mode is captured by value because the returned function runs only after modeOf has
        // ended.
        return [mode](const ScratchDir& dir) { chmod(dir.file(module).c_str(), mode); };
    };
    const ModuleCase cases[] = {
        {"the program owner's, written by nobody else", [](const ScratchDir&) {}, ""},
        {"missing (opening it tells)", [](const ScratchDir& dir) { fs::remove(dir.file(module)); }, ""},
        {"writable by a group of others", [](const ScratchDir& dir) {
             lchown(dir.file(module).c_str(), geteuid(), 40000);
             chmod(dir.file(module).c_str(), 0664);
         }, "für andere beschreibbar", true},
        // A group named as its owner with no other member is the owner's own.
        {"writable by the owner's own group", modeOf(geteuid() == 0 ? 0664 : 0644), ""},
        {"writable by everyone", modeOf(0646), "für andere beschreibbar"},
        {"a link", [](const ScratchDir& dir) {
             // The link points to the unchanged good module in the same folder, so being a link is
             // the only thing left to object to.
             fs::rename(dir.file(module), dir.file("echt.so"));
             fs::create_symlink(dir.file("echt.so"), dir.file(module));
         }, "ein Verweis"},
        {"in a folder writable by everyone", [](const ScratchDir& dir) { chmod(dir.path.c_str(), 0757); },
         "Ordner für andere beschreibbar"},
        {"a colleague's", [](const ScratchDir& dir) { lchown(dir.file(module).c_str(), colleague, 40000); },
         "gehört Benutzer 40002", true},
        {"in a colleague's folder", [](const ScratchDir& dir) { lchown(dir.path.c_str(), colleague, 40000); },
         "Ordner gehört Benutzer 40002", true},
        {"in a folder of a shared group", [](const ScratchDir& dir) {
             lchown(dir.path.c_str(), geteuid(), 40000);
             chmod(dir.path.c_str(), 02775);
         }, "Ordner für andere beschreibbar", true},
    };
    for (const ModuleCase& c : cases) {
        // Giving files to another user or to a foreign group takes root. Without it only these
        // cases are left out; the others still run.
        if (c.needsRoot && geteuid() != 0) continue;
        ScratchDir dir;
        // Every case starts from a fresh folder with mode 0755 and a module with mode 0644. The
        // modes are set explicitly, after creation, so that the umask of the tester has no
        // influence on the outcome.
        chmod(dir.path.c_str(), 0755);
        dir.write(module, "");
        chmod(dir.file(module).c_str(), 0644);
        c.plant(dir);
        // An empty problem means that the answer itself must be empty, without the prefix. The
        // answer is converted to UTF-8 first, as the expected texts are written in it.
        const std::string expected = c.problem.empty() ? "" : std::string("Druckmodul ") + module + " unsicher: " + c.problem;
        EXPECT_EQ(testing_support::toUtf8(platform::unsafeModuleProblem(dir.path, module)), expected) << c.what;
    }
}

}  // namespace
