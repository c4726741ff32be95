// The amounts of the export: two decimals exactly as printf's "%.2f" writes them,
// also for the values a double holds just beside a half cent, and their cents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "export/numbertext.h"

namespace {

std::string printfText(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    const std::string text = buffer;
    return text == "-0.00" ? "0.00" : text;
}

std::vector<double> trickyAmounts() {
    std::vector<double> values = {0.0,    -0.0,   0.005,  0.015,     0.125,  2.675,  1.005,   -1.005,
                                  -0.004, -0.005, 1e13,   99999.995, 1e15,   1e300,  12.345,  1234.565};
    // Every thousandth around zero and beside them the neighbouring doubles: the
    // products with 100 then land on and next to a half cent.
    for (int i = -20000; i <= 20000; ++i) {
        const double value = i / 1000.0;
        values.insert(values.end(), {value, std::nextafter(value, 1e9), std::nextafter(value, -1e9)});
    }
    // A VAT share, as the computation makes them.
    for (int i = 1; i <= 5000; ++i) values.push_back(7.5 * (i * 0.37) / 107.5);
    return values;
}

TEST(ExportNumberTextTest, AmountsAreWrittenAsPrintfRoundsThem) {
    for (const double value : trickyAmounts()) {
        const std::string expected = printfText(value);
        ASSERT_EQ(amountText(value, '.'), expected) << value;
        if (std::fabs(value) < 1e15) {
            const long long cents = std::llround(std::stod(expected) * 100.0);
            ASSERT_EQ(amountCents(value), cents) << value;
        }
    }
}

TEST(ExportNumberTextTest, CentsTextsWithEitherMark) {
    EXPECT_EQ(centsText(0, ','), "0,00");
    EXPECT_EQ(centsText(-5, ','), "-0,05");
    EXPECT_EQ(centsText(123456, '.'), "1234.56");
    EXPECT_EQ(centsText(-100, '.'), "-1.00");
}

}  // namespace
