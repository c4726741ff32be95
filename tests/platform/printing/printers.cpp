// Printer ports without a parallel port device: the files lpt1.prn to lpt3.prn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "printing/printjobs.h"
#include "console/system.h"
#include "printing/printers.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;

// Runs the test inside a scratch directory, as the programs run in their data directory.
struct InScratchDirectory : testing::Test {
    testing_support::ScratchDir dir;
    fs::path previous = fs::current_path();
    void SetUp() override {
        if (fs::exists("/dev/lp0")) GTEST_SKIP() << "this machine has a parallel port";
        fs::current_path(dir.path);
    }
    void TearDown() override { fs::current_path(previous); }
};

TEST_F(InScratchDirectory, PortsAreFilesInTheCurrentDirectory) {
    EXPECT_EQ(platform::printerPath(0), "lpt1.prn");
    EXPECT_EQ(platform::printerPath(2), "lpt3.prn");
    EXPECT_EQ(platform::printerPath(3), "");
    EXPECT_EQ(platform::printerStatus(0), 0x90);
    std::ofstream("lpt1.prn") << "frühere Ausgabe";
    EXPECT_EQ(platform::printerStatus(0), 0x90);
    EXPECT_EQ(platform::printerStatus(7) & 8, 8);
}

TEST_F(InScratchDirectory, AFileThatCannotBeWrittenIsAnIoError) {
    fs::create_directory("lpt2.prn");
    EXPECT_EQ(platform::printerStatus(1) & 8, 8);
}

// A file cannot be made under a regular file, whoever asks, root included: the port
// whose printouts would go into such a directory is not ready.
TEST_F(InScratchDirectory, AnUnwritableDirectoryIsAnIoError) {
    std::ofstream("ablage") << "eine Datei, kein Verzeichnis";
    platform::setPrinterRoute(0, {platform::PrinterRouteKind::spoolFile, "ablage/lpt1.prn"});
    const int status = platform::printerStatus(0);
    platform::resetPrinterRoutes();
    EXPECT_EQ(status & 8, 8);
    EXPECT_FALSE(fs::exists("ablage/lpt1.prn"));
}

}  // namespace
