// The fixture annual files (every kind of report, both date forms) exported in each
// form and compared byte for byte with the golden files.
#include <gtest/gtest.h>

#include <string>

#include "tests/export/export_fixture.h"

using namespace export_fixture;

namespace {

struct GoldenCase {
    const char* year;
    ExportFormat format;
    bool expenses, decimalPoint;
    const char* golden;
};

TEST(ExportGoldenTest, EachFormOfBothFixturesIsAsGolden) {
    const GoldenCase cases[] = {
        {"1994", ExportFormat::csv, false, false, "export/reisen_94.csv"},
        {"1994", ExportFormat::csv, false, true, "export/reisen_94_international.csv"},
        {"1994", ExportFormat::csv, true, false, "export/ausgaben_94.csv"},
        {"1994", ExportFormat::json, false, false, "export/reisen_94.json"},
        {"1994", ExportFormat::json, true, false, "export/ausgaben_94.json"},
        {"1994", ExportFormat::datev, false, false, "export/buchungen_94.datev"},
        {"1995", ExportFormat::csv, false, false, "export/reisen_95.csv"},
        {"1995", ExportFormat::json, false, false, "export/reisen_95.json"},
        {"1995", ExportFormat::datev, false, false, "export/buchungen_95.datev"},
    };
    for (const GoldenCase& c : cases) {
        ScratchDir dir;
        prepare(dir, std::string(c.year).substr(2));
        ExportOptions options = optionsFor(c.year, c.format);
        options.expenses = c.expenses;
        options.decimalPoint = c.decimalPoint;
        const ExportResult result = runExport(dir, options);
        EXPECT_EQ(result.exitCode, exitExported) << c.golden;
        // The delivered quib.ktn holds the placeholder numbers of adviser and client.
        EXPECT_EQ(result.messages, c.format == ExportFormat::datev ? placeholderMessage : "") << c.golden;
        testing_support::expectGolden(c.golden, result.output);
    }
}

}  // namespace
