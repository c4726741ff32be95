// Where the drives a: and b: are on this machine.
#include "utilities/drives.h"

#include <vector>

#include "core/settings.h"
#include "files/removable.h"

namespace {

// Room for a long path; a longer line is cut and then names no drive.
using DriveLine = char[1024];

// The lines of quib.lfw; false when there is no such file.
bool readDriveFile(DriveDirectories& drives) {
    if (openDataFile("lfw", "r", OnFailure::returnIt, 0) != 0) return false;
    for (int drive = 0; drive < driveCount; ++drive) {
        DriveLine line = {};
        readField(line);
        drives.directory[drive] = line;
    }
    closeDataFile(0);
    return true;
}

}  // namespace

DriveDirectories findDriveDirectories() {
    DriveDirectories drives;
    if (readDriveFile(drives)) return drives;
    const std::vector<std::string> media = platform::mountedRemovableMedia();
    for (int drive = 0; drive < driveCount && drive < int(media.size()); ++drive)
        drives.directory[drive] = media[std::size_t(drive)];
    return drives;
}

const char* driveText(int drive) { return drive == 0 ? "a:" : "b:"; }
