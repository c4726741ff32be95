// Removable media, our stand-in for the diskette drives a: and b:: a drive is a
// directory where a medium is mounted, and the state of that directory tells what
// the diskette tests of old told.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The media mounted for the user running the program: the mount points directly
// under /media/<user> and /run/media/<user>, in name order.
std::vector<std::string> mountedRemovableMedia();
// The mount points directly under the given directories, in name order (a
// directory that is not a mount point of its own holds no medium).
std::vector<std::string> mountPointsUnder(const std::vector<std::string>& parents);

enum class MediumState {
    absent,          // nothing at the path: no diskette in the drive
    unusable,        // not a directory that can be entered: not formatted
    writeProtected,  // a read-only mount, or no right to write for this user
    writable,
};
MediumState mediumState(const std::string& directory);

}  // namespace platform
