// Files kept in memory in place of the disk, so that the fuzzing of the file
// readers runs them unchanged on each input without writing it to the disk first.
// A held file is a memory file descriptor (memfd); every opening gets an open file
// description of its own (through /proc/self/fd), so that reading, truncating and
// appending behave as they do on a disk.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "console/backend.h"
#include "files/dosfile.h"

namespace platform {

namespace {

struct HeldFile {
    std::string path;
    int descriptor = -1;  // -1: the file does not exist (removed, or renamed away)
};

std::vector<HeldFile> heldFiles;

HeldFile* find(const char* path) {
    for (HeldFile& file : heldFiles)
        if (file.path == path) return &file;
    return nullptr;
}

void forget(HeldFile& file) {
    if (file.descriptor >= 0) close(file.descriptor);
    file.descriptor = -1;
}

}  // namespace

void holdFileInMemory(const char* path, std::string_view bytes) {
    HeldFile* file = find(path);
    if (file == nullptr) file = &heldFiles.emplace_back(HeldFile{path});
    forget(*file);
    file->descriptor = memfd_create(path, MFD_CLOEXEC);
    if (file->descriptor >= 0 && !writeFully(file->descriptor, bytes)) forget(*file);
}

namespace memoryfiles {

bool holds(const char* path) { return find(path) != nullptr; }

int open(const char* path, int flags) {
    HeldFile& file = *find(path);
    if (file.descriptor < 0 && (flags & O_CREAT) == 0) {
        errno = ENOENT;
        return -1;
    }
    if (file.descriptor < 0) file.descriptor = memfd_create(path, MFD_CLOEXEC);
    if (file.descriptor < 0) return -1;
    const std::string reopening = "/proc/self/fd/" + std::to_string(file.descriptor);
    return ::open(reopening.c_str(), (flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW)) | O_CLOEXEC);
}

bool replace(const char* source, const char* target) {
    HeldFile* from = find(source);
    HeldFile* to = find(target);
    if (from == nullptr || to == nullptr || from->descriptor < 0) {
        errno = ENOENT;
        return false;
    }
    forget(*to);
    to->descriptor = std::exchange(from->descriptor, -1);
    return true;
}

void remove(const char* path) { forget(*find(path)); }

}  // namespace memoryfiles

}  // namespace platform
