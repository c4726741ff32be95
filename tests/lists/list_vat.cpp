// The split of a list's sums by VAT rate: the nets of every listed report summed
// per rate, so that the gross and net columns of the table add up to the sums of
// the totals block; more rates than the table holds leave the table out.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "tests/lists/lists_fixture.h"

using namespace lists_fixture;

namespace {

struct Printed {
    std::string printout;
    platform::headless::Result run;
};

Printed printedWithVatSplit(const std::vector<Listed>& reports, const std::string& keys = "") {
    ScratchDir dir;
    listSettings();
    settings.printerCodesOn = settings.vatSplit = 1;
    writeAnnualFile(dir, reports);
    selectFor(6);
    auto run = runWork(dir, keys, [] { printList(ListKind::year); });
    return {dir.read("lpt1.prn"), run};
}

double amountAfter(const std::string& printout, const std::string& label) {
    const std::size_t at = printout.find(label);
    return at == std::string::npos ? NAN : textToDouble(printout.substr(at + label.size(), 12).c_str());
}

// Sums of the gross and of the net column of the table.
std::pair<double, double> tableSums(const std::string& printout) {
    const std::regex line(R"(%:\s+(-?[0-9.]+) DM\s+(-?[0-9.]+) DM)");
    double gross = 0.0, net = 0.0;
    for (std::sregex_iterator it(printout.begin(), printout.end(), line), end; it != end; ++it) {
        gross += std::stod((*it)[1]);
        net += std::stod((*it)[2]);
    }
    return {gross, net};
}

TEST(ListVatTable, GrossAndNetColumnsAddUpToTheSums) {
    const std::vector<Listed> reports = {
        {.date = "02.05.", .destination = "Hannover", .expenses = {{"Hotel", "120.00", "7"}, {"Bahn", "86.00", "16"}}},
        {.date = "14.03.", .destination = "Köln", .expenses = {{"Taxi", "23.40", "16"}, {"Porto", "3.00", "15"}}},
        {.date = "20.03.", .destination = "Bonn", .expenses = {{"Hotel", "99.90", "7"}, {"Essen", "-12.00", "16"}}},
    };
    const std::string printout = printedWithVatSplit(reports).printout;
    const auto [gross, net] = tableSums(printout);
    EXPECT_NEAR(gross, amountAfter(printout, "Reisekosten Brutto:"), 0.011);
    EXPECT_NEAR(net, amountAfter(printout, "Reisekosten Netto :"), 0.011);
    EXPECT_NE(printout.find(" 7.00%:     219.90 DM    205.51 DM"), std::string::npos);
    EXPECT_NE(printout.find("16.00%:      97.40 DM     83.97 DM"), std::string::npos);
}

TEST(ListVatTable, MoreThan26RatesLeaveTheTableOutAndSayWhy) {
    // The per diem at 0 % and 19 expense rates, then 8 more: 28 rates in all.
    Listed first{.date = "02.05.", .destination = "Hannover"}, second{.date = "03.05.", .destination = "Bonn"};
    static const std::vector<std::string> rates = [] {
        std::vector<std::string> r;
        for (int rate = 1; rate <= 27; ++rate) r.push_back(std::to_string(rate));
        return r;
    }();
    for (int i = 0; i < 27; ++i) (i < 19 ? first : second).expenses.push_back({"Beleg", "10.00", rates[i]});
    const Printed printed = printedWithVatSplit({first, second}, "{Snap}{Enter}{Enter}");
    ASSERT_EQ(printed.run.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::textAt(printed.run.snapshots[0].cells, 22, 7, 60),
              "Zuviele MwSt.-Sätze, Aufteilung nicht möglich, Taste drücken");
    EXPECT_FALSE(printed.run.scriptExhausted);
    EXPECT_EQ(printed.printout.find("Aufteilung des Gesamtbetrages"), std::string::npos);
    EXPECT_NEAR(amountAfter(printed.printout, "Reisekosten Brutto:"), 270.0 + 2 * 23.0, 0.001);
}

}  // namespace
