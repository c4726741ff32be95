// The parallel ports LPT1-LPT3: the kernel's /dev/lp0-/dev/lp2 when present, else a
// file lpt1.prn (lpt2.prn, lpt3.prn) in the current directory that printouts are
// appended to.
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/system.h"

namespace platform {

namespace {

constexpr int portCount = 3;
constexpr int ioErrorBit = 0x08;
constexpr int readyStatus = 0x90;  // not busy, selected, no error

std::string devicePath(int port) { return "/dev/lp" + std::to_string(port); }
std::string filePath(int port) { return "lpt" + std::to_string(port + 1) + ".prn"; }

bool devicePresent(int port) {
    struct stat status {};
    return stat(devicePath(port).c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

// The PC status byte from the port's status register. The register has the error
// and acknowledge lines active low; the PC byte has them the other way round (bit 3
// set = I/O error), busy already inverted.
int deviceStatus(int port) {
    const int descriptor = open(devicePath(port).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return ioErrorBit;
    int registerValue = 0;
    const bool known = ioctl(descriptor, LPGETSTATUS, &registerValue) == 0;
    close(descriptor);
    if (!known) return ioErrorBit;
    return (registerValue & 0xF8) ^ (LP_PERRORP | LP_PACK);
}

// Ready when the file can be opened for appending: it exists and is writable, or
// it can be created in the current directory.
int fileStatus(int port) {
    const int descriptor = open(filePath(port).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
        return readyStatus;
    }
    if (errno == ENOENT && access(".", W_OK | X_OK) == 0) return readyStatus;
    return ioErrorBit;
}

}  // namespace

int printerPortCount() {
    if (headless::active()) return std::clamp(headless::options().printerPorts, 0, portCount);
    int count = 0;
    for (int port = 0; port < portCount; ++port)
        if (devicePresent(port)) ++count;
    return count;
}

int printerStatus(int port) {
    if (port < 0 || port >= portCount) return ioErrorBit;
    if (headless::active()) {
        static std::size_t reads = 0;
        const std::vector<int>& first = headless::options().printerStatusesFirst;
        return reads < first.size() ? first[reads++] : headless::options().printerStatus;
    }
    return devicePresent(port) ? deviceStatus(port) : fileStatus(port);
}

std::string printerPath(int port) {
    if (port < 0 || port >= portCount) return {};
    if (!headless::active() && devicePresent(port)) return devicePath(port);
    return filePath(port);
}

}  // namespace platform
