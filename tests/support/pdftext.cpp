#include "tests/support/pdftext.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "printing/pdfrender.h"
#include "tests/support/support.h"

namespace testing_support {

namespace {

constexpr double pageMargin = 28.35;
// The page margin of 10 mm is 4.6 columns of normal print; pdftotext counts it as
// whole columns.
constexpr std::size_t marginColumns(double pitch) { return std::size_t(pageMargin / pitch + 0.5); }

std::string commandOutput(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer;
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), count);
    return output;
}

std::string rightTrimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::vector<PageLines> splitPages(const std::string& text, std::size_t indent) {
    std::vector<PageLines> pages(1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t at; (at = line.find('\f')) != std::string::npos;) {
            const std::string before = rightTrimmed(line.substr(0, at));
            if (!before.empty()) pages.back().push_back(before.substr(std::min(indent, before.size())));
            pages.emplace_back();
            line.erase(0, at + 1);
        }
        line = rightTrimmed(line);
        if (!line.empty()) pages.back().push_back(line.substr(std::min(indent, line.size())));
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

double normalPrintPitch() { return (platform::pdfPageWidth - 2 * pageMargin) / 88; }
double condensedPrintPitch() { return (platform::pdfPageWidth - 2 * pageMargin) / 142; }

PdfFacts pdfFacts(const std::string& path) {
    PdfFacts facts;
    std::istringstream info(commandOutput("pdfinfo " + quoted(path) + " 2>/dev/null"));
    for (std::string line; std::getline(info, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = line.substr(line.find_first_not_of(' ', colon + 1));
        if (line.starts_with("Pages:")) facts.pages = std::stoi(value);
        if (line.starts_with("Page size:")) facts.pageSize = value;
        if (line.starts_with("Title:")) facts.title = value;
        if (line.starts_with("Author:")) facts.author = value;
        if (line.starts_with("Creator:")) facts.creator = value;
    }
    return facts;
}

// The number in attribute="..." of an element of pdftotext's XHTML.
double attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(" " + name + "=\"");
    return at == std::string::npos ? -1.0 : std::stod(element.substr(at + name.size() + 3));
}

// The text of pdftotext's XHTML with its entities read back.
std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::strlen(entity), character);
    return text;
}

std::vector<PdfWordPage> pdfWords(const std::string& path) {
    const std::string xhtml = commandOutput("pdftotext -bbox " + quoted(path) + " - 2>/dev/null");
    std::vector<PdfWordPage> pages;
    for (std::size_t at = 0; (at = xhtml.find('<', at)) != std::string::npos; ++at) {
        const std::string element = xhtml.substr(at, xhtml.find('>', at) - at);
        if (element.starts_with("<page ")) {
            pages.push_back({attribute(element, "width"), attribute(element, "height"), {}});
        } else if (element.starts_with("<word ") && !pages.empty()) {
            const std::size_t textStart = xhtml.find('>', at) + 1;
            const std::string text = xhtml.substr(textStart, xhtml.find("</word>", textStart) - textStart);
            pages.back().words.push_back({unescaped(text), attribute(element, "xMin"), attribute(element, "yMin"),
                                          attribute(element, "xMax"), attribute(element, "yMax")});
        }
    }
    return pages;
}

std::vector<PageLines> pdfPages(const std::string& path, double pitch) {
    char fixed[32];
    std::snprintf(fixed, sizeof fixed, "%.4f", pitch);
    const std::string text =
        commandOutput("pdftotext -fixed " + std::string(fixed) + " " + quoted(path) + " - 2>/dev/null");
    return splitPages(text, marginColumns(pitch));
}

std::vector<PageLines> printedPages(std::string_view stream,
                                    const std::vector<std::string>& controlSequences,
                                    bool sevenBit) {
    std::string paper(stream);
    for (const std::string& sequence : controlSequences)
        for (std::size_t at; !sequence.empty() && (at = paper.find(sequence)) != std::string::npos;)
            paper.erase(at, sequence.size());
    if (sevenBit) {
        const std::string_view sevenBitLetters = "{|}[\\]~";
        const std::string letters = toCp437("äöüÄÖÜß");
        for (char& byte : paper) {
            const std::size_t at = sevenBitLetters.find(byte);
            if (at != std::string_view::npos) byte = letters[at];
        }
    }
    return splitPages(toUtf8(paper), 0);
}

void keepFirstPagePicture(const std::string& pdfPath, const std::string& picturePath) {
    commandOutput("pdftoppm -r 60 -png -singlefile -f 1 -l 1 " + quoted(pdfPath) + " " +
                  quoted(picturePath));
}

}  // namespace testing_support
