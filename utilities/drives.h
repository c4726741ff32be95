// The drives a: and b: of the backup: which directory stands for each, from the
// data file quib.lfw (first line a:, second line b:) or, without it, the first and
// second removable medium mounted for the user.
#pragma once

#include <string>

inline constexpr int driveCount = 2;

struct DriveDirectories {
    std::string directory[driveCount];  // "" for a drive that has none
};

DriveDirectories findDriveDirectories();
// "a:" or "b:".
const char* driveText(int drive);
