// The printer stream drawn as PDF: pages, page size, the text of every page at its
// columns (read back with pdftotext), the print modes of the settings' sequences.
#include "printing/pdfrender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/pdftext.h"
#include "tests/support/support.h"

namespace {

using testing_support::PageLines;
using testing_support::ScratchDir;

// The letters E and F are written as \x45 and \x46 because both are hex digits: "\x1bE" would be
// read as one single escape.
const std::string boldOn = "\x1b\x45", boldOff = "\x1b\x46";
const std::string condensedOn = "\x0f", condensedOff = "\x12";

// The order follows the fields of PrintRendering: bold on and off, condensed on and off, then the
// seven-bit flag.
platform::PrintRendering codesOfTheSettings(bool sevenBit = false) {
    return {boldOn, boldOff, condensedOn, condensedOff, sevenBit};
}

// The output callback for startPdf; target is the FILE* handed over with it. With an item size of
// 1 fwrite returns bytes, so a short write counts as a failure.
bool toFile(void* target, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(target)) == length;
}

// Renders the stream, in pieces of `piece` bytes, into name.pdf of the directory.
std::string rendered(const ScratchDir& dir, std::string_view stream,
                     const platform::PrintRendering& rendering, std::size_t piece = 7) {
    const std::string path = dir.file("printout.pdf");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    platform::PdfDocument* document = platform::startPdf(toFile, file, rendering);
    EXPECT_NE(document, nullptr);
    // Pieces of 7 bytes cut through lines and control sequences, so the renderer has to keep its
    // state between calls. substr shortens the last piece by itself, and an empty stream makes no
    // call at all.
    for (std::size_t at = 0; at < stream.size(); at += piece)
        platform::printOnPdf(*document, stream.substr(at, piece));
    // The file must stay open until finishPdf has returned, as the document may still write
    // through toFile up to then.
    EXPECT_TRUE(platform::finishPdf(document));
    std::fclose(file);
    return path;
}

// The folder lies beside the binary directory: for build/bin the result is build/artefacts/name.
// Creating it again when it already exists does no harm.
std::string artefactPath(std::string_view name) {
    const auto folder = std::filesystem::path(QUIB_BIN_DIR).parent_path() / "artefacts";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// One stored printout and what its PDF must show. The path is given as readGolden expects it, and
// its stem later names both the test and the picture.
struct GoldenCase {
    const char* printout;
    int pages;
    bool sevenBit;
    bool condensed = false;  // the wide lists
};

class GoldenPrintoutAsPdf : public testing::TestWithParam<GoldenCase> {};

// The same stream goes two ways: through the renderer into a PDF whose text is read back, and
// through printedPages, which works out the expected lines directly. Both must agree page by page,
// so a changed golden file needs no expected text here, only the right page count.
TEST_P(GoldenPrintoutAsPdf, HasThePagesAndTheTextOfThePrintout) {
    const GoldenCase& c = GetParam();
    ScratchDir dir;
    const std::string stream = testing_support::readGolden(c.printout);
    const std::string pdf = rendered(dir, stream, codesOfTheSettings(c.sevenBit));
    const auto facts = testing_support::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, c.pages);
    EXPECT_EQ(facts.pageSize, "595.276 x 841.89 pts (A4)");
    // The pitch turns positions on the paper back into columns, so it has to match the print the
    // list uses; with the wrong one the columns would not line up.
    const double pitch = c.condensed ? testing_support::condensedPrintPitch()
                                     : testing_support::normalPrintPitch();
    EXPECT_EQ(testing_support::pdfPages(pdf, pitch),
              testing_support::printedPages(stream, {boldOn, boldOff, condensedOn, condensedOff},
                                            c.sevenBit));
    testing_support::keepFirstPagePicture(pdf, artefactPath(std::filesystem::path(c.printout).stem().string()));
}

INSTANTIATE_TEST_SUITE_P(Printouts, GoldenPrintoutAsPdf,
                         testing::Values(GoldenCase{"printout/vat_split_second_page.prn", 2, false},
                                         GoldenCase{"printout/left_margin.prn", 1, false},
                                         GoldenCase{"printout/seven_bit.prn", 1, true},
                                         GoldenCase{"printout/meal_deductions.prn", 1, false},
                                         GoldenCase{"lists/year_pages.prn", 3, false, true},
                                         GoldenCase{"lists/year_all_on.prn", 1, false, true},
                                         GoldenCase{"lists/month_march_seven_bit.prn", 1, true, true}),
                         [](const testing::TestParamInfo<GoldenCase>& test) {
                             // The stems must differ from each other and hold only letters, digits
                             // and underscores, since googletest demands this of parameter names.
                             return std::filesystem::path(test.param.printout).stem().string();
                         });

TEST(PdfPrintout, SevenBitLettersAreUmlautsOnPaper) {
    ScratchDir dir;
    const std::string pdf = rendered(dir, "R}ckkehr: J|rg [\\] ~\n", codesOfTheSettings(true));
    const auto pages = testing_support::pdfPages(pdf, testing_support::normalPrintPitch());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], PageLines{"Rückkehr: Jörg ÄÖÜ ß"});
}

// Numbers the lines from 1, each closed with CR LF, so that a line's text tells its place on the
// page; a count of 0 gives an empty stream.
std::string numberedLines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += "Zeile " + std::to_string(i) + "\r\n";
    return lines;
}

struct PageCase {
    const char* what;
    std::string stream;
    int pages;
};

TEST(PdfPrintout, TurnsThePageAtAFormFeedAndWhenThePageIsFull) {
    const PageCase cases[] = {
        {"66 lines fill one page", numberedLines(66), 1},
        {"the 67th line starts page 2", numberedLines(67), 2},
        {"a form feed after a full page ejects nothing more", numberedLines(66) + "\f", 1},
        {"a printout ends with a form feed", "Zeile\r\n\f", 1},
        {"two form feeds leave an empty page", "Zeile\r\n\f\f", 2},
        {"blanks after the last form feed are no page", "Zeile\r\n\f      ", 1},
        {"nothing printed still makes one page", "", 1},
    };
    for (const PageCase& c : cases) {
        ScratchDir dir;
        const std::string pdf = rendered(dir, c.stream, codesOfTheSettings());
        EXPECT_EQ(testing_support::pdfFacts(pdf).pages, c.pages) << c.what;
    }
    // Seventy lines split into 66 and 4; the texts at the break show that no line is lost or
    // printed twice there.
    ScratchDir dir;
    const auto pages = testing_support::pdfPages(rendered(dir, numberedLines(70), codesOfTheSettings()),
                                                 testing_support::normalPrintPitch());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "Zeile 66");
    EXPECT_EQ(pages[1].front(), "Zeile 67");
}

TEST(PdfPrintout, CondensedPrintFitsTheWideListsWithTheirMargin) {
    // 16 blanks of margin, 125 dashes and the bar make 142 columns. The bar marks the last column,
    // so a shifted or cut line shows in the comparison.
    const std::string wide = std::string(16, ' ') + std::string(125, '-') + "|";
    ScratchDir dir;
    const std::string pdf = rendered(dir, condensedOn + wide + "\r\n" + condensedOff + "\f",
                                     codesOfTheSettings());
    const auto pages = testing_support::pdfPages(pdf, testing_support::condensedPrintPitch());
    ASSERT_EQ(pages.size(), 1u);
    // At the condensed pitch every column stands where it belongs, the last one too.
    EXPECT_EQ(pages[0], PageLines{wide});
}

// Without the condensed sequences (printer codes off) a page with a line too wide
// for normal print is printed condensed as a whole; the next page, whose lines fit,
// in normal print again.
TEST(PdfPrintout, APageWithALineTooWideForNormalPrintIsCondensed) {
    const std::string wide = std::string(16, ' ') + std::string(125, '-') + "|";
    // 16 + 71 + 1 = 88 columns, which still fit in normal print, against 142 for the wide line.
    const std::string fitting = std::string(16, ' ') + std::string(71, '-') + "|";
    ScratchDir dir;
    const std::string pdf = rendered(dir, "Summe\r\n" + wide + "\r\n\f" + fitting + "\r\n\f",
                                     codesOfTheSettings());
    // The whole PDF is read at both pitches, but each result counts for one page only: the
    // condensed reading for page 1, the normal one for page 2. The short line "Summe" is condensed
    // too, because the choice is made for the page and not for the line.
    const auto condensed = testing_support::pdfPages(pdf, testing_support::condensedPrintPitch());
    const auto normal = testing_support::pdfPages(pdf, testing_support::normalPrintPitch());
    ASSERT_EQ(condensed.size(), 2u);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(condensed[0], (PageLines{"Summe", wide}));
    EXPECT_EQ(normal[1], PageLines{fitting});
    const auto pages = testing_support::pdfWords(pdf);
    ASSERT_EQ(pages.size(), 2u);
    // Reading columns would not show text running off the paper, so the right edge of every word
    // is checked against the page width.
    for (const auto& page : pages)
        for (const auto& word : page.words) EXPECT_LE(word.xMax, page.width) << word.text;
}

TEST(PdfPrintout, TheDocumentSaysWhatItHolds) {
    ScratchDir dir;
    const std::string path = dir.file("printout.pdf");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The last argument carries title, author and creator in this order. The umlauts are there to
    // show that the texts survive the way into the PDF and back.
    platform::PdfDocument* document = platform::startPdf(
        toFile, file, codesOfTheSettings(),
        {"Abrechnung 12 Köln 1996", "Jörg Müller", "Reiseabrechnung 6.18 (quibmnp)"});
    ASSERT_NE(document, nullptr);
    platform::printOnPdf(*document, "Zeile\r\n\f");
    EXPECT_TRUE(platform::finishPdf(document));
    std::fclose(file);
    const auto facts = testing_support::pdfFacts(path);
    EXPECT_EQ(facts.title, "Abrechnung 12 Köln 1996");
    EXPECT_EQ(facts.author, "Jörg Müller");
    EXPECT_EQ(facts.creator, "Reiseabrechnung 6.18 (quibmnp)");
}

// Returns the table that pdffonts prints, to be searched for font names. The path stands in single
// quotes for the shell, so it must not contain one itself.
std::string fontsOf(const std::string& pdf) {
    std::string names;
    std::FILE* pipe = popen(("pdffonts '" + pdf + "'").c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) names += char(c);
    pclose(pipe);
    return names;
}

// The plain printout comes first: as it holds no bold font, the one found in the second document
// can only come from the sequences.
TEST(PdfPrintout, TheHighlightingSequencesPrintBold) {
    ScratchDir plain, bold;
    EXPECT_EQ(fontsOf(rendered(plain, "Reiseabrechnung\r\n", codesOfTheSettings())).find("Bold"),
              std::string::npos);
    const std::string stream = boldOn + "Reiseabrechnung" + boldOff + " Nr.: 18\r\n";
    // With pieces of one byte, ESC and its letter arrive in separate calls. The sequence must
    // still be recognised, and no part of it may appear in the text.
    const std::string pdf = rendered(bold, stream, codesOfTheSettings(), 1);  // sequences split
    EXPECT_NE(fontsOf(pdf).find("Mono-Bold"), std::string::npos);
    EXPECT_EQ(testing_support::pdfPages(pdf, testing_support::normalPrintPitch())[0],
              PageLines{"Reiseabrechnung Nr.: 18"});
}

TEST(PdfPrintout, OtherControlBytesLeaveNoMark) {
    ScratchDir dir;
    // The literals are joined from parts so that the hex escapes do not take in the A and the B.
    // An ESC that begins no known sequence vanishes alone: the A after it is printed, and the one
    // before CR LF does not disturb the line end.
    const std::string pdf = rendered(dir, std::string("\x1b") + "A\x07" + "B\x1b\r\n", {});
    EXPECT_EQ(testing_support::pdfPages(pdf, testing_support::normalPrintPitch())[0], PageLines{"AB"});
}

// A refused write does not show when starting or printing; the result of finishPdf is where the
// caller learns of it. The callback ignores its target, so nullptr will do.
TEST(PdfPrintout, AnOutputThatFailsFailsTheDocument) {
    const auto refusing = [](void*, const unsigned char*, unsigned int) { return false; };
    platform::PdfDocument* document = platform::startPdf(refusing, nullptr, codesOfTheSettings());
    ASSERT_NE(document, nullptr);
    platform::printOnPdf(*document, "Zeile\r\n\f");
    EXPECT_FALSE(platform::finishPdf(document));
}

}  // namespace
