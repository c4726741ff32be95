// The output file of -o. A data file is recognised by what it is (the same file,
// followed through links) rather than by how the path is spelt.
#include "export/output.h"

#include <filesystem>
#include <system_error>

#include "files/dosfile.h"

namespace {

namespace fs = std::filesystem;

bool hasDataFileName(const fs::path& path) { return path.filename().string().starts_with("quib."); }

// The existing file at `target` is a data file of the current directory.
bool sameAsADataFile(const fs::path& target) {
    std::error_code error;
    for (fs::directory_iterator entry(".", error), end; !error && entry != end; entry.increment(error))
        if (hasDataFileName(entry->path()) && fs::equivalent(entry->path(), target, error)) return true;
    return false;
}

}  // namespace

bool isDataFile(const std::string& path) {
    std::error_code error;
    const fs::path target(path);
    if (fs::exists(target, error)) return sameAsADataFile(target);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return hasDataFileName(target) && fs::equivalent(folder, ".", error);
}

bool openOutput(const std::string& target, OutputFile& output) {
    output.target = target;
    output.file = platform::createUniqueFile(target, "wb", output.temporary);
    return output.file != nullptr;
}

bool finishOutput(OutputFile& output, bool complete) {
    const bool written = complete && platform::flushToDisk(output.file);
    const bool closed = std::fclose(output.file) == 0;
    output.file = nullptr;
    if (written && closed && platform::replaceFile(output.temporary.c_str(), output.target.c_str())) return true;
    platform::removeFile(output.temporary.c_str());
    return false;
}
