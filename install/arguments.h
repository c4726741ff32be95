// The command line of quibinst read the way the installer of old read it: one line
// of text, split into arguments at blanks, commas, semicolons and tabs, where an
// argument may be enclosed in double or single quotation marks (which are removed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace install {

// The arguments of one command line, in order.
std::vector<std::string> splitCommandLine(std::string_view line);

// The program's arguments (argv[1] on) joined by blanks into one command line.
std::string joinArguments(int argc, char** argv);

// Argument n (0-based) of a split command line; a missing argument is the empty text.
std::string argumentAt(const std::vector<std::string>& arguments, std::size_t n);

}  // namespace install
