// The file that -o names: never a data file of the directory, and written as a
// fresh temporary file beside it that takes its place only when the export is
// complete, so that a full disk or a file-size limit leaves an earlier output as
// it was.
#pragma once

#include <cstdio>
#include <string>

// True when `path` is one of the data files quib.* of the current directory (the
// annual file being read among them), leads to one by a link, or would make one
// there.
bool isDataFile(const std::string& path);

struct OutputFile {
    std::string target;
    std::string temporary;
    std::FILE* file = nullptr;
};

// The temporary file beside the target, made new; false when it cannot be.
bool openOutput(const std::string& target, OutputFile& output);
// Ends the output. Complete: the temporary file, forced to the disk, takes the
// target's place; true when it has. Not complete (or that failed): the temporary
// file is removed and the target stays as it was; false.
bool finishOutput(OutputFile& output, bool complete);
