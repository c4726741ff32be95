// The delivered explanations printed into a PDF folder: a page for every form feed
// of quib.erp, each page with the text the printer would have printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/pdftext.h"
#include "tests/utilities/quibdip_fixture.h"

using namespace quibdip_fixture;

namespace {

std::string deliveredExplanations() {
    std::ifstream in(testing_support::packageDir() + "/quib.erp", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// quibdip 5 answered "j": the explanations printed on LPT1, routed as quib.prt says.
void printExplanationsIn(const ScratchDir& dir, std::string_view routes) {
    writeDataFiles(dir);
    dir.write("quib.erp", deliveredExplanations());
    dir.write("quib.prt", routes);
    std::filesystem::create_directory(dir.file("pdf"));
    runJob(dir, "5", "{Left}{Enter}");
}

TEST(ExplanationsAsPdf, APageForEveryFormFeedWithThePrintedText) {
    ScratchDir spool, pdf;
    printExplanationsIn(spool, "");
    printExplanationsIn(pdf, "LPT1 pdf pdf\r\n");
    const std::string printed = spool.read("lpt1.prn");
    ASSERT_FALSE(printed.empty());
    const std::string file = pdf.file("pdf/1996-05-03_10-15-30_Erlaeuterungen.pdf");
    ASSERT_TRUE(pdf.exists("pdf/1996-05-03_10-15-30_Erlaeuterungen.pdf"));
    const auto pages = testing_support::printedPages(printed, {});
    EXPECT_EQ(testing_support::pdfFacts(file).pages, int(pages.size()));
    EXPECT_GT(pages.size(), 1u);
    EXPECT_EQ(testing_support::pdfPages(file, testing_support::normalPrintPitch()), pages);
}

}  // namespace
