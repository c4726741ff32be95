#include "printing/printnames.h"

#include <algorithm>
#include <ctime>
#include <string_view>

#include "console/cp437.h"
#include "console/system.h"

namespace platform {

namespace {

// A word of the name (the kind, a destination) is cut to this length: the name
// stays one to read at a glance, and the longest (a report's, 65 characters with its
// number and ".pdf") fits the message box that names it after the printout.
constexpr std::size_t wordLength = 16;

struct Spelling {
    char32_t letter;
    std::string_view ascii;
};

// The letters of code page 437 beyond ASCII, as they are written without accents.
constexpr Spelling spellings[] = {
    {U'ä', "ae"}, {U'ö', "oe"}, {U'ü', "ue"}, {U'Ä', "Ae"}, {U'Ö', "Oe"}, {U'Ü', "Ue"},
    {U'ß', "ss"}, {U'æ', "ae"}, {U'Æ', "AE"}, {U'Ç', "C"},  {U'ç', "c"},  {U'é', "e"},
    {U'É', "E"},  {U'è', "e"},  {U'ê', "e"},  {U'ë', "e"},  {U'â', "a"},  {U'à', "a"},
    {U'á', "a"},  {U'å', "a"},  {U'Å', "A"},  {U'ï', "i"},  {U'î', "i"},  {U'ì', "i"},
    {U'í', "i"},  {U'ô', "o"},  {U'ò', "o"},  {U'ó', "o"},  {U'û', "u"},  {U'ù', "u"},
    {U'ú', "u"},  {U'ÿ', "y"},  {U'ñ', "n"},  {U'Ñ', "N"},
};

bool isPlainLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The character in ASCII letters, or "" for one that only separates words.
std::string asciiSpelling(char32_t c) {
    if (isPlainLetterOrDigit(c)) return std::string(1, char(c));
    for (const Spelling& spelling : spellings)
        if (spelling.letter == c) return std::string(spelling.ascii);
    return {};
}

}  // namespace

std::string plainFileWord(std::string_view text, std::size_t maxLength) {
    std::string word;
    bool separated = false;
    for (const char byte : text) {
        const std::string ascii = asciiSpelling(cp437::toUnicode(static_cast<unsigned char>(byte)));
        if (ascii.empty()) {
            separated = !word.empty();
            continue;
        }
        if (separated) word += '-';
        separated = false;
        word += ascii;
    }
    word.resize(std::min(word.size(), maxLength));
    while (!word.empty() && word.back() == '-') word.pop_back();
    return word;
}

std::string pdfFileStem(const PrintJob& job) {
    const std::tm now = localNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &now);
    std::string stem = stamp;
    const auto addWord = [&stem](std::string_view text) {
        const std::string word = plainFileWord(text, wordLength);
        if (!word.empty()) stem += "_" + word;
    };
    addWord(job.kind);
    for (const std::string& detail : job.nameDetails) addWord(detail);
    return stem;
}

}  // namespace platform
