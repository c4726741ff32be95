#include "install/arguments.h"

namespace install {

namespace {

bool isSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '\t'; }
bool isQuote(char c) { return c == '"' || c == '\''; }

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;  // also true for an argument of just a pair of quotes
    char openQuote = 0;
    for (char c : line) {
        if (openQuote != 0) {
            if (c == openQuote) openQuote = 0;
            else current += c;
        } else if (isSeparator(c)) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (isQuote(c)) openQuote = c;
            else current += c;
        }
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

std::string joinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::string argumentAt(const std::vector<std::string>& arguments, std::size_t n) {
    return n < arguments.size() ? arguments[n] : std::string();
}

}  // namespace install
