// A scratch directory on a small file system of its own (a tmpfs), for the tests of
// a full disk and of a data directory that cannot be written. Mounting needs the
// right to do so (root in a container, as in CI); where it is refused, mounted is
// false and the test takes its other way or skips.
#pragma once

#include "tests/support/support.h"

namespace testing_support {

struct OwnFileSystem {
    explicit OwnFileSystem(int kilobytes);
    ~OwnFileSystem();
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;

    // Fills the file system up with the file "filler" until no byte is left.
    void fill() const;
    // Removes the filler again.
    void makeRoom() const;
    // Mounts it again read-only; false when that was refused.
    bool makeReadOnly() const;

    ScratchDir dir;
    bool mounted = false;
};

}  // namespace testing_support
