// The link rule of files/links.h: a link costs a look at it and at its directory
// before it is followed and a second look after, so that a link put in its place in
// between is not taken for the one that was judged.
#include "files/links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/newfiles.h"

namespace platform {

namespace {

bool trustedLink(const char* path, const struct stat& link) {
    if (link.st_uid == geteuid()) return true;
    struct stat directory {};
    return stat(directoryOf(path).c_str(), &directory) == 0 && directory.st_uid == link.st_uid;
}

bool sameLink(const struct stat& before, const struct stat& after) {
    return before.st_dev == after.st_dev && before.st_ino == after.st_ino;
}

}  // namespace

int openFollowingTrustedLink(const char* path, int flags) {
    const int descriptor = open(path, flags | O_NOFOLLOW);
    if (descriptor >= 0 || errno != ELOOP || (flags & O_NOFOLLOW) != 0) return descriptor;
    struct stat before {}, after {};
    if (lstat(path, &before) != 0 || !S_ISLNK(before.st_mode) || !trustedLink(path, before)) {
        errno = ELOOP;
        return -1;
    }
    const int followed = open(path, flags);
    if (followed < 0) return -1;
    if (lstat(path, &after) == 0 && sameLink(before, after)) return followed;
    close(followed);
    errno = ELOOP;
    return -1;
}

}  // namespace platform
