// A headless run from the parent's side: the child process, and the messages in
// which it reports events, snapshots and its end through a pipe.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/backend.h"

namespace platform::headless {

namespace {

// Message kinds: an event text, a snapshot, the final screen with the way it ended.
// The child is a copy of the same program, so snapshots travel as plain bytes.
constexpr char eventMessage = 'E', snapshotMessage = 'S', finalMessage = 'F';

struct FinalRecord {
    Snapshot screen;
    std::int32_t ending;
    std::int32_t exitCode;
};

template <typename Record>
void sendRecord(int fd, char kind, const Record& record) {
    std::string message(1, kind);
    message.append(reinterpret_cast<const char*>(&record), sizeof record);
    writeFully(fd, message);  // if the parent is gone, nobody is left to tell
}

std::string readAll(int fd) {
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return data;
        data.append(buffer, std::size_t(count));
    }
}

template <typename Record>
bool takeRecord(std::string_view data, std::size_t& pos, Record& record) {
    if (data.size() - pos < sizeof record) return false;
    std::memcpy(&record, data.data() + pos, sizeof record);
    pos += sizeof record;
    return true;
}

void applyEnding(const FinalRecord& final, Result& result) {
    result.finalScreen = final.screen;
    switch (Ending(final.ending)) {
    case Ending::exited:
        result.exited = true;
        result.exitCode = final.exitCode;
        break;
    case Ending::execed: result.execed = true; break;
    case Ending::scriptExhausted: result.scriptExhausted = true; break;
    case Ending::bodyReturned: break;
    }
}

// Fills result from the messages; true when the final message was among them.
bool readMessages(std::string_view data, Result& result) {
    std::size_t pos = 0;
    while (pos < data.size()) {
        const char kind = data[pos++];
        if (kind == eventMessage) {
            std::uint32_t length = 0;
            if (!takeRecord(data, pos, length) || data.size() - pos < length) return false;
            result.events.emplace_back(data.substr(pos, length));
            pos += length;
        } else if (kind == snapshotMessage) {
            Snapshot snapshot;
            if (!takeRecord(data, pos, snapshot)) return false;
            result.snapshots.push_back(snapshot);
        } else if (kind == finalMessage) {
            FinalRecord final{};
            if (!takeRecord(data, pos, final)) return false;
            applyEnding(final, result);
            return true;
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

void sendEvent(int fd, const std::string& event) {
    const auto length = std::uint32_t(event.size());
    std::string message(1, eventMessage);
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message += event;
    writeFully(fd, message);  // if the parent is gone, nobody is left to tell
}

void sendSnapshot(int fd, const Snapshot& snapshot) { sendRecord(fd, snapshotMessage, snapshot); }

void sendFinal(int fd, const Snapshot& screen, Ending ending, int exitCode) {
    sendRecord(fd, finalMessage, FinalRecord{screen, std::int32_t(ending), exitCode});
}

Result run(const Options& options, const std::function<void()>& body) {
    Result result;
    std::fflush(nullptr);  // nothing buffered in this process may be written twice
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        result.crashed = true;
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        runChild(options, body, channel[1]);
    }
    close(channel[1]);
    const std::string data = child > 0 ? readAll(channel[0]) : std::string();
    close(channel[0]);
    int status = 0;
    pid_t waited = -1;
    if (child > 0)
        while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
    if (waited != child) {
        result.crashed = true;
        return result;
    }
    const bool ended = readMessages(data, result);
    result.crashed = WIFSIGNALED(status) || !ended;
    return result;
}

}  // namespace platform::headless
