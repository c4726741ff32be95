// The names of the PDF files: the date and time, the kind and the details the
// printing program gives, in plain ASCII letters that never leave the folder.
#include "printing/printnames.h"

#include <gtest/gtest.h>

#include "console/headless.h"
#include "console/system.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"

namespace {

using testing_support::toCp437;

struct WordCase {
    const char* text;  // UTF-8, as typed
    const char* word;
};

TEST(PdfFileNames, TextsBecomePlainAsciiWords) {
    const WordCase cases[] = {
        {"Köln", "Koeln"},
        {"Köln, Messe", "Koeln-Messe"},
        {"Straße Übersee", "Strasse-Uebersee"},
        {"Café Genève", "Cafe-Geneve"},
        {"../../etc/passwd", "etc-passwd"},
        {"a\\b:c*d?e", "a-b-c-d-e"},
        {"  -Bonn-  ", "Bonn"},
        {"½ ° ²", ""},
        {"1996", "1996"},
        {"Garmisch-Partenkirchen", "Garmisch-Partenk"},
        {"Hamburg und Umgebung", "Hamburg-und-Umge"},
        {"Rio de  Janeiro", "Rio-de-Janeiro"},
        {"Bad Tölz ", "Bad-Toelz"},
        {"abcdefghijklmno/x", "abcdefghijklmno"},
    };
    for (const WordCase& c : cases) EXPECT_EQ(platform::plainFileWord(toCp437(c.text), 16), c.word) << c.text;
}

// The stem on the clock of the tests, Friday 3 May 1996, 10:15:30.
std::string stemOf(const platform::PrintJob& job) {
    const auto result = platform::headless::run(testing_support::testOptions(), [&job] {
        platform::writeStandardOutput(platform::pdfFileStem(job));
        platform::exitProcess(0);
    });
    const auto said = testing_support::said(result);
    return said.size() == 1 ? said[0] : "";
}

TEST(PdfFileNames, DateTimeKindAndDetails) {
    platform::PrintJob report;
    report.kind = "Abrechnung";
    report.nameDetails = {"1996", "12", toCp437("Köln, Messe")};
    EXPECT_EQ(stemOf(report), "1996-05-03_10-15-30_Abrechnung_1996_12_Koeln-Messe");
    platform::PrintJob list;
    list.kind = "Monatsliste";
    list.nameDetails = {"1996", "03"};
    EXPECT_EQ(stemOf(list), "1996-05-03_10-15-30_Monatsliste_1996_03");
    platform::PrintJob explanations;
    explanations.kind = toCp437("Erläuterungen");
    explanations.nameDetails = {"", "/"};
    EXPECT_EQ(stemOf(explanations), "1996-05-03_10-15-30_Erlaeuterungen");
}

}  // namespace
