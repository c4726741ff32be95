// Removable media on Linux: mount points under the user's media directories, and
// what a directory offers.
#include "files/removable.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The login name of the effective user, from the user database (not from the
// environment, which the caller controls).
std::string userName() {
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
}

// A mount point lies on another device than the directory holding it.
bool isMountPoint(const std::filesystem::path& path) {
    struct stat own {}, parent {};
    if (stat(path.c_str(), &own) != 0 || !S_ISDIR(own.st_mode)) return false;
    if (stat(path.parent_path().c_str(), &parent) != 0) return false;
    return own.st_dev != parent.st_dev;
}

}  // namespace

std::vector<std::string> mountedRemovableMedia() {
    const std::string user = userName();
    if (user.empty()) return {};
    return mountPointsUnder({"/media/" + user, "/run/media/" + user});
}

std::vector<std::string> mountPointsUnder(const std::vector<std::string>& parents) {
    std::vector<std::string> media;
    for (const std::string& parent : parents) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(parent, error))
            if (isMountPoint(entry.path())) media.push_back(entry.path().string());
    }
    std::sort(media.begin(), media.end(), [](const std::string& a, const std::string& b) {
        return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
    });
    return media;
}

MediumState mediumState(const std::string& directory) {
    struct stat status {};
    if (directory.empty() || stat(directory.c_str(), &status) != 0) return MediumState::absent;
    if (!S_ISDIR(status.st_mode) || access(directory.c_str(), X_OK) != 0) return MediumState::unusable;
    struct statvfs volume {};
    const bool readOnly = statvfs(directory.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0;
    if (readOnly || access(directory.c_str(), W_OK) != 0) return MediumState::writeProtected;
    return MediumState::writable;
}

}  // namespace platform
