// Writing to a file descriptor without losing a part to a short write or a signal,
// and which of its errors are the device's.
#include <unistd.h>

#include <cerrno>

#include "console/backend.h"

namespace platform {

bool writeFully(int descriptor, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += std::size_t(count);
    }
    return true;
}

bool isDeviceError(int error) {
    return error == EIO || error == ENOSPC || error == EDQUOT || error == EFBIG || error == ENXIO;
}

}  // namespace platform
