// The safe copy of a file, on plain descriptors: large blocks, no text-mode
// translation, and a full medium reported as a failed copy (it is an expected
// outcome here, not a critical device error).
#include "files/filecopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "console/backend.h"
#include "files/dosfile.h"
#include "files/links.h"

namespace platform {

namespace {

constexpr std::size_t blockSize = 1 << 20;

bool copyThroughBuffer(int from, int to) {
    std::vector<char> block(blockSize);
    for (;;) {
        const ssize_t count = read(from, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        if (!writeFully(to, std::string_view(block.data(), std::size_t(count)))) return false;
    }
}

// The kernel copies inside the file system where it can (no pass through our
// memory); where it cannot for these two files, the copy goes through a buffer.
bool copyBlocks(int from, int to) {
    for (bool first = true;; first = false) {
        const ssize_t count = copy_file_range(from, nullptr, to, nullptr, blockSize, 0);
        if (count > 0) continue;
        if (count == 0) return true;
        if (errno == EINTR) continue;
        const bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL;
        return first && unsupported && copyThroughBuffer(from, to);
    }
}

// Everything after the fresh file was created: the bytes, the flush, the length
// check and the time stamp.
bool fillCopy(int from, const struct stat& sourceStatus, int to) {
    if (!copyBlocks(from, to) || fsync(to) != 0) return false;
    struct stat copyStatus {};
    if (fstat(to, &copyStatus) != 0 || copyStatus.st_size != sourceStatus.st_size) return false;
    const timespec times[2] = {sourceStatus.st_atim, sourceStatus.st_mtim};
    return futimens(to, times) == 0;
}

int createFresh(const char* path) {
    if (!removeFile(path)) return -1;
    // This program's alone until replaceFile gives it the permissions of the copy it
    // replaces.
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

bool copyFileSafely(const char* source, const char* temporary, const char* target) {
    const int from = openFollowingTrustedLink(source, O_RDONLY | O_CLOEXEC);
    struct stat sourceStatus {};
    if (from < 0) return false;
    if (fstat(from, &sourceStatus) != 0) {
        close(from);
        return false;
    }
    const int to = createFresh(temporary);
    bool copied = to >= 0 && fillCopy(from, sourceStatus, to);
    if (to >= 0 && close(to) != 0) copied = false;
    close(from);
    copied = copied && replaceFile(temporary, target);
    if (!copied) removeFile(temporary);
    return copied;
}

}  // namespace platform
