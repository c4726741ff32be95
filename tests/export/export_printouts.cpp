// The exported amounts are those of the printouts: each report of both fixture
// files is printed with the runtime's printout, and every amount line of the
// printout is found with the same figures in the CSV export (per diem, overnight
// allowance, km money, each expense with its net and VAT, the grand totals).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "printouts/printout.h"
#include "console/headless.h"
#include "core/recordtext.h"
#include "tests/export/export_fixture.h"
#include "tests/support/headless_runs.h"

using namespace export_fixture;

namespace {

// The amount lines of one printout: label, gross, net, VAT.
struct PrintedLine {
    std::string label, gross, net, vat;
};

std::vector<PrintedLine> amountsOfPage(const std::string& page) {
    static const std::regex amountLine(R"(^ *(.*?) +(-?\d+\.\d\d) DM +(-?\d+\.\d\d) DM +(-?\d+\.\d\d) DM\r?$)");
    static const std::regex zeroedPerDiem(R"(^ *Tagegeld \(auf Null gesetzt\)\r?$)");
    std::vector<PrintedLine> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = page.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, amountLine)) lines.push_back({m[1], m[2], m[3], m[4]});
        else if (std::regex_match(line, zeroedPerDiem)) lines.push_back({"Tagegeld", "0.00", "0.00", "0.00"});
    }
    return lines;
}

// Each printout ends with a form feed.
std::vector<std::vector<PrintedLine>> printedAmounts(const std::string& printouts) {
    std::vector<std::vector<PrintedLine>> reports;
    std::size_t start = 0;
    for (std::size_t end; (end = printouts.find('\f', start)) != std::string::npos; start = end + 1)
        reports.push_back(amountsOfPage(printouts.substr(start, end - start)));
    return reports;
}

// Prints every record of the annual file of `year` in a headless run.
std::string printAll(const ScratchDir& dir, const std::string& year) {
    const platform::headless::Options options = testing_support::optionsFor(dir);
    const auto result = platform::headless::run(options, [&] {
        resetSettingsState();
        readSettingsFile();
        buildMarginText();
        const FactorTable factors = readFactorTable();
        // The record text as the text-mode stream delivers it: line ends as LF.
        const std::string file = std::regex_replace(dir.read("quib." + year.substr(2)), std::regex("\r\n"), "\n");
        for (std::size_t start = 0, end; (end = file.find('\xAD', start)) != std::string::npos; start = end + 1) {
            TravelReport stored;
            readRecordText(file.substr(start, end + 1 - start), stored);
            printReport(stored, computeReportFigures(stored, {&settings, &factors}));
        }
    });
    EXPECT_FALSE(result.crashed);
    return dir.read("lpt1.prn");
}

std::vector<std::string> csvFields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : row) {
        if (c == '"') quoted = !quoted;
        else if (c == ';' && !quoted) fields.emplace_back();
        else fields.back() += c == ',' && !quoted ? '.' : c;
    }
    return fields;
}

std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = csv.find("\r\n") + 2;
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(csvFields(csv.substr(start, end - start)));
    return rows;
}

// The gross of the printed line whose label starts with `label`, "0.00" when none.
std::string grossOf(const std::vector<PrintedLine>& lines, const std::string& label) {
    for (const PrintedLine& line : lines)
        if (line.label.rfind(label, 0) == 0) return line.gross;
    return "0.00";
}

TEST(ExportPrintoutTest, AmountsAreThoseOfThePrintouts) {
    for (const std::string year : {"1994", "1995"}) {
        ScratchDir dir;
        prepare(dir, year.substr(2));
        const auto printed = printedAmounts(printAll(dir, year));
        const auto reports = csvRows(runExport(dir, optionsFor(year.c_str())).output);
        ExportOptions expenseOptions = optionsFor(year.c_str());
        expenseOptions.expenses = true;
        const auto expenses = csvRows(runExport(dir, expenseOptions).output);
        ASSERT_EQ(printed.size(), reports.size()) << year;
        std::size_t expense = 0;
        for (std::size_t r = 0; r < reports.size(); ++r) {
            const std::vector<PrintedLine>& lines = printed[r];
            const std::vector<std::string>& row = reports[r];
            EXPECT_EQ(row[11], grossOf(lines, "Tagegeld")) << year << " " << r;
            EXPECT_EQ(row[12], grossOf(lines, "\x9A" "bernachtungspauschale")) << year << " " << r;
            EXPECT_EQ(row[14], grossOf(lines, "km-Geld")) << year << " " << r;
            const PrintedLine& total = lines.back();
            EXPECT_EQ(total.label, "Gesamtsumme");
            EXPECT_EQ((std::vector<std::string>{row[16], row[17], row[18]}),
                      (std::vector<std::string>{total.gross, total.vat, total.net}));
            for (const PrintedLine& line : lines) {
                if (line.label == "Tagegeld" || line.label == "km-Geld" || line.label == "Gesamtsumme" ||
                    line.label.rfind("\x9A", 0) == 0)
                    continue;
                ASSERT_LT(expense, expenses.size());
                const std::vector<std::string>& item = expenses[expense++];
                EXPECT_EQ((std::vector<std::string>{item[3], item[5], item[6]}),
                          (std::vector<std::string>{line.gross, line.vat, line.net}))
                    << line.label;
            }
        }
        EXPECT_EQ(expense, expenses.size()) << year;
    }
}

}  // namespace
