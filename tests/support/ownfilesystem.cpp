#include "tests/support/ownfilesystem.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testing_support {

OwnFileSystem::OwnFileSystem(int kilobytes) {
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    mounted = mount("tmpfs", dir.path.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

OwnFileSystem::~OwnFileSystem() {
    if (mounted) umount2(dir.path.c_str(), MNT_DETACH);
}

void OwnFileSystem::fill() const {
    const int descriptor = open(dir.file("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string block(512, 'f');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    // The last block may have gone in part: single bytes take up what is left.
    while (write(descriptor, "f", 1) > 0) {
    }
    close(descriptor);
}

void OwnFileSystem::makeRoom() const { unlink(dir.file("filler").c_str()); }

bool OwnFileSystem::makeReadOnly() const {
    return mounted && mount("tmpfs", dir.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace testing_support
