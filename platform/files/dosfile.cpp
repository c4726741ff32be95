// Files opened the DOS way: every mode is a stdio stream of our own (fopencookie)
// over a file descriptor. Text mode turns CR LF into LF and stops at Ctrl+Z when
// reading and writes every LF as CR LF; binary mode passes the bytes. The stream
// remembers the file's length at the opening and cuts a failed write back to it.
#include "files/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/system.h"
#include "files/bytemarks.h"
#include "files/links.h"
#include "files/newfiles.h"

namespace platform {

namespace {

constexpr char ctrlZ = 0x1A;
constexpr std::size_t readAhead = std::size_t(1) << 16;

// The state of one stream.
struct DosStream {
    int descriptor = -1;
    bool binary = false;
    off_t lengthAtOpening = 0;  // what a failed write cuts the file back to
    gid_t group = gid_t(-1);    // the file's group at the opening
    bool failed = false;        // a write failed: nothing more is written
    off_t readLimit = -1;       // reading ends after so many bytes (-1: at the file's end)
    off_t bytesRead = 0;
    std::string raw;            // bytes read from the file and not yet handed out
    std::size_t rawPos = 0;
    bool fileEnded = false;     // read() has reported the end of the file
    bool textEnded = false;     // a Ctrl+Z was met: the text ends there
    long long ctrlZAt = -1;     // where in the file that Ctrl+Z stands
    std::unique_ptr<char[]> readBuffer;  // the stdio buffer of a stream for reading
};

// The streams open now, so that flushToDisk finds their descriptors (a stream of
// our own has no fileno).
struct OpenStream {
    std::FILE* file;
    DosStream* stream;
};
std::vector<OpenStream> openStreams;

struct Mode {
    bool valid = false;
    bool binary = false;
    bool reading = false;          // "r" without "+": the file must be a regular one
    int openFlags = 0;
    const char* streamMode = "r";  // how the stdio side may use the stream
};

Mode parseMode(const char* mode) {
    Mode parsed;
    if (mode == nullptr) return parsed;
    const bool update = std::strchr(mode, '+') != nullptr;
    parsed.binary = std::strchr(mode, 'b') != nullptr;
    parsed.valid = true;
    switch (mode[0]) {
    case 'r': parsed.openFlags = update ? O_RDWR | O_NOFOLLOW : O_RDONLY; break;
    case 'w': parsed.openFlags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | O_NOFOLLOW; break;
    case 'a': parsed.openFlags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND | O_NOFOLLOW; break;
    default: parsed.valid = false; break;
    }
    parsed.reading = mode[0] == 'r' && !update;
    parsed.streamMode = update ? "r+" : mode[0] == 'r' ? "r" : "w";
    return parsed;
}

// Tests stop a headless run dead (as kill -9 does) at its n-th change of a file: a
// write, cut, rename or removal, or act there as another program would.
using headless::countFileChange;

// Forces the directory holding path to the disk, so that a rename or removal in it
// survives a power loss.
bool flushDirectoryOf(const char* path) {
    const int descriptor = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

// The permissions of a new file made in `directory`: read and write for whom the
// umask leaves them, and for the group where the directory is the group's to write
// and the file becomes the group's (a setgid directory, or a maker whose group it
// is): files made in a shared directory stay the group's to change. The programs
// have one thread, so the umask is read by setting it back at once.
mode_t newFileModeIn(const struct stat& directory) {
    const mode_t mask = umask(0);
    umask(mask);
    mode_t mode = 0666 & ~mask;
    const gid_t group = (directory.st_mode & S_ISGID) != 0 ? directory.st_gid : getegid();
    if ((directory.st_mode & S_IWGRP) != 0 && group == directory.st_gid) mode |= S_IRGRP | S_IWGRP;
    return mode;
}

// The status of the directory open as `directory`, or of the one holding path when
// that is AT_FDCWD; all zero when it cannot be told.
struct stat directoryStatus(int directory, const char* path) {
    struct stat status {};
    const bool known =
        directory == AT_FDCWD ? stat(directoryOf(path).c_str(), &status) == 0 : fstat(directory, &status) == 0;
    if (!known) status = {};
    return status;
}

mode_t newFileMode(const char* path) { return newFileModeIn(directoryStatus(AT_FDCWD, path)); }

// Where the group of a file cannot be kept, its group gets no more than the others.
mode_t withGroupAsOthers(mode_t mode) { return (mode & ~mode_t(070)) | ((mode & 07) << 3); }

// Gives the file open as `descriptor`, of the group `group` now, the permissions
// and the group kept; a group that is the file's already costs nothing.
bool givePermissionsTo(int descriptor, gid_t group, const KeptPermissions& kept) {
    if (!kept.toGive) return true;
    mode_t mode = kept.mode;
    if (kept.group != gid_t(-1) && kept.group != group && fchown(descriptor, uid_t(-1), kept.group) != 0)
        mode = withGroupAsOthers(mode);
    return fchmod(descriptor, mode) == 0;
}

// The file `fresh`, just made by this program and closed, given the permissions
// kept. It is opened without following a link and must have no second name, and
// only its owner may change its permissions: nothing planted in its place (a link, a
// hard link to a private file, another's file) has its permissions changed.
bool givePermissionsByName(const char* fresh, const KeptPermissions& kept) {
    const int descriptor = open(fresh, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat made {};
    const bool given = fstat(descriptor, &made) == 0 && S_ISREG(made.st_mode) && made.st_nlink == 1 &&
                       givePermissionsTo(descriptor, made.st_gid, kept);
    close(descriptor);
    return given;
}

// A file of `directory` (AT_FDCWD: the current one) opened for writing, never
// through a link. One that this makes appears with the permissions of a new file
// there.
int openForWriting(int directory, const char* path, int flags) {
    const int existing = openat(directory, path, (flags & ~O_CREAT) | O_CLOEXEC);
    if (existing >= 0 || errno != ENOENT || (flags & O_CREAT) == 0) return existing;
    const mode_t mode = newFileModeIn(directoryStatus(directory, path));
    const int made = makeFileInPlace(directory, path, flags & (O_ACCMODE | O_APPEND), mode, gid_t(-1));
    // Made by another program meanwhile.
    return made < 0 && errno == EEXIST ? openat(directory, path, (flags & ~O_CREAT) | O_CLOEXEC) : made;
}

// read(2) of at most size bytes, no further than the stream's limit.
ssize_t readDescriptor(DosStream& stream, char* buffer, std::size_t size) {
    if (stream.readLimit >= 0) size = std::min(size, std::size_t(stream.readLimit - stream.bytesRead));
    if (size == 0) return 0;
    for (;;) {
        const ssize_t count = read(stream.descriptor, buffer, size);
        if (count > 0) stream.bytesRead += count;
        if (count >= 0 || errno != EINTR) return count;
    }
}

// Reads until at least `needed` bytes are waiting or the file has ended, in reads of
// `wanted` bytes (at least 8 KiB), so that a large buffer of the stream is filled
// in one piece.
bool fillRaw(DosStream& stream, std::size_t needed, std::size_t wanted) {
    stream.raw.erase(0, stream.rawPos);
    stream.rawPos = 0;
    const std::size_t chunk = std::max(wanted, std::size_t(8192));
    while (stream.raw.size() < needed && !stream.fileEnded) {
        const std::size_t kept = stream.raw.size();
        stream.raw.resize(kept + chunk);
        const ssize_t count = readDescriptor(stream, stream.raw.data() + kept, chunk);
        stream.raw.resize(kept + std::size_t(count > 0 ? count : 0));
        if (count < 0) return false;
        if (count == 0) stream.fileEnded = true;
    }
    return true;
}

// Copies the n bytes at `from` to `to`, each CR that a LF follows left out (`next`
// is the byte after the n, 0 when it is not known); returns the bytes written. The
// CRs are found a block of 64 bytes at a time, the runs between them copied whole.
std::size_t withoutCrBeforeLf(const char* from, std::size_t n, char next, char* to) {
    constexpr MarkedBytes carriageReturn{'\r', '\r', '\r', '\r'};
    std::size_t written = 0, run = 0;
    for (std::size_t block = 0; block < n; block += markedBlockSize) {
        std::uint64_t marks = n - block >= markedBlockSize ? markBytes(from + block, carriageReturn)
                                                           : markLastBytes(from + block, n - block, carriageReturn);
        for (; marks != 0; marks &= marks - 1) {
            const std::size_t at = block + std::size_t(std::countr_zero(marks));
            if ((at + 1 < n ? from[at + 1] : next) != '\n') continue;
            std::memcpy(to + written, from + run, at - run);
            written += at - run;
            run = at + 1;
        }
    }
    std::memcpy(to + written, from + run, n - run);
    return written + n - run;
}

ssize_t readText(DosStream& stream, char* buffer, std::size_t size) {
    std::size_t out = 0;
    while (out < size && !stream.textEnded) {
        const std::size_t available = stream.raw.size() - stream.rawPos;
        // A CR at the end of what was read may be the first half of a CR LF.
        const bool crWaiting = available == 1 && stream.raw[stream.rawPos] == '\r' && !stream.fileEnded;
        if (available == 0 || crWaiting) {
            if (out > 0) break;  // hand out what is there before reading on
            if (!fillRaw(stream, 2, size - out)) return -1;
            if (stream.raw.empty()) break;  // end of the file
            continue;
        }
        const char* from = stream.raw.data() + stream.rawPos;
        // As much as fits; a CR last of what was read waits for the byte after it.
        std::size_t take = std::min(available, size - out);
        if (take == available && from[take - 1] == '\r' && !stream.fileEnded) --take;
        if (const void* end = std::memchr(from, ctrlZ, take)) {
            take = std::size_t(static_cast<const char*>(end) - from);
            stream.textEnded = true;
            // raw holds the bytes read last, up to bytesRead.
            stream.ctrlZAt = (long long)(stream.bytesRead) - (long long)(stream.raw.size()) +
                             (long long)(stream.rawPos + take);
        }
        out += withoutCrBeforeLf(from, take, take < available ? from[take] : '\0', buffer + out);
        stream.rawPos += take;
    }
    return ssize_t(out);
}

ssize_t readStream(void* cookie, char* buffer, std::size_t size) {
    DosStream& stream = *static_cast<DosStream*>(cookie);
    return stream.binary ? readDescriptor(stream, buffer, size) : readText(stream, buffer, size);
}

// A write did not complete: the file goes back to its length at the opening (a
// device such as a printer port cannot be cut and keeps what it got), the stream
// writes nothing more, and a device error is the critical error.
void failWrite(DosStream& stream, int error) {
    stream.failed = true;
    struct stat status {};
    if (fstat(stream.descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        countFileChange();
        if (ftruncate(stream.descriptor, stream.lengthAtOpening) == 0) fsync(stream.descriptor);
    }
    if (isDeviceError(error)) reportCriticalError();
    errno = error;
}

// Text with every LF written as CR LF; the lines between go over in one piece.
std::string withCrLf(std::string_view text) {
    std::string translated;
    translated.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        translated.append(text.substr(at, lineEnd - at));
        if (lineEnd == text.size()) break;
        translated += "\r\n";
        at = lineEnd + 1;
    }
    return translated;
}

// The whole buffer that stdio hands over goes out in one write().
ssize_t writeStream(void* cookie, const char* data, std::size_t size) {
    DosStream& stream = *static_cast<DosStream*>(cookie);
    if (stream.failed) {
        errno = EIO;
        return -1;
    }
    // Binary bytes go out as they are, without a copy (a sorted annual file is
    // written in one piece).
    std::string translated;
    if (!stream.binary) translated = withCrLf(std::string_view(data, size));
    const std::string_view bytes = stream.binary ? std::string_view(data, size) : std::string_view(translated);
    countFileChange();
    if (writeFully(stream.descriptor, bytes)) return ssize_t(size);
    failWrite(stream, errno);
    return -1;
}

int closeStream(void* cookie) {
    DosStream* stream = static_cast<DosStream*>(cookie);
    std::erase_if(openStreams, [stream](const OpenStream& open) { return open.stream == stream; });
    const int result = close(stream->descriptor);
    delete stream;
    return result;
}

// A file opened for reading must be a regular file. O_NONBLOCK keeps the opening
// of a pipe from waiting for a writer; it is cleared again for the reading.
int openForReading(const char* path, int flags) {
    const int descriptor = openFollowingTrustedLink(path, flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        errno = EISDIR;
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::FILE* streamOn(int descriptor, const Mode& mode) {
    auto* stream = new DosStream;
    stream->descriptor = descriptor;
    stream->binary = mode.binary;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        stream->lengthAtOpening = status.st_size;
        stream->group = status.st_gid;
    }
    const cookie_io_functions_t functions{readStream, writeStream, nullptr, closeStream};
    std::FILE* file = fopencookie(stream, mode.streamMode, functions);
    if (file == nullptr) {
        close(descriptor);
        delete stream;
        return nullptr;
    }
    // Room for many records ahead, so that the record reader finds nearly every
    // record whole in the buffer (bufferedBytes); no more than the file holds. The
    // buffer lives as long as the stream; stdio never frees a buffer it was given.
    if (mode.reading) {
        const std::size_t size = std::clamp(std::size_t(stream->lengthAtOpening) + 1, std::size_t(BUFSIZ), readAhead);
        stream->readBuffer.reset(new char[size]);
        setvbuf(file, stream->readBuffer.get(), _IOFBF, size);
    }
    openStreams.push_back({file, stream});
    return file;
}

DosStream* streamOf(std::FILE* file) {
    for (const OpenStream& open : openStreams)
        if (open.file == file) return open.stream;
    return nullptr;
}

// `readingFlags` are added for reading; `refuseLinks` false lets a mode that writes
// follow a link too (the process's own links to its open files).
std::FILE* openStream(const char* path, const char* mode, int readingFlags, bool refuseLinks = true) {
    Mode parsed = parseMode(mode);
    if (path == nullptr || !parsed.valid) {
        errno = EINVAL;
        return nullptr;
    }
    if (!refuseLinks) parsed.openFlags &= ~O_NOFOLLOW;
    if (parsed.openFlags & O_TRUNC) countFileChange();
    const int descriptor = memoryfiles::holds(path) ? memoryfiles::open(path, parsed.openFlags)
                           : parsed.reading         ? openForReading(path, parsed.openFlags | readingFlags)
                                                    : openForWriting(AT_FDCWD, path, parsed.openFlags);
    return descriptor < 0 ? nullptr : streamOn(descriptor, parsed);
}

}  // namespace

std::FILE* openDosFile(const char* path, const char* mode) { return openStream(path, mode, 0); }

std::FILE* openDosFileNotThroughLink(const char* path, const char* mode) {
    return openStream(path, mode, O_NOFOLLOW);
}

std::FILE* openDosFileHeldAs(int descriptor, const char* mode) {
    return openStream(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), mode, 0, false);
}

std::FILE* openDosFileAt(int directory, const char* name, const char* mode) {
    const Mode parsed = parseMode(mode);
    if (name == nullptr || !parsed.valid || parsed.reading) {
        errno = EINVAL;
        return nullptr;
    }
    if (parsed.openFlags & O_TRUNC) countFileChange();
    const int descriptor = openForWriting(directory, name, parsed.openFlags);
    return descriptor < 0 ? nullptr : streamOn(descriptor, parsed);
}

std::FILE* openDosDevice(const char* path) {
    const int descriptor = path == nullptr ? -1 : open(path, O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode)) {
        close(descriptor);
        errno = ENODEV;
        return nullptr;
    }
    return streamOn(descriptor, parseMode("a"));
}

std::FILE* openDosFileAsItStands(const char* path, const char* mode) {
    if (mode == nullptr || mode[0] != 'r' || std::strchr(mode, '+') != nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* file = openDosFile(path, mode);
    DosStream* stream = file != nullptr ? streamOf(file) : nullptr;
    if (stream != nullptr) stream->readLimit = stream->lengthAtOpening;
    return file;
}

std::FILE* createFreshFile(const char* path, const char* mode) {
    const Mode parsed = parseMode(mode);
    if (path == nullptr || !parsed.valid || mode[0] != 'w') {
        errno = EINVAL;
        return nullptr;
    }
    if (!removeFile(path)) return nullptr;
    countFileChange();
    const int flags = (parsed.openFlags & ~O_TRUNC) | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = memoryfiles::holds(path) ? memoryfiles::open(path, flags) : open(path, flags, 0600);
    return descriptor < 0 ? nullptr : streamOn(descriptor, parsed);
}

std::FILE* createUniqueFile(const std::string& prefix, const char* mode, std::string& path) {
    const Mode parsed = parseMode(mode);
    if (!parsed.valid || mode[0] != 'w') {
        errno = EINVAL;
        return nullptr;
    }
    // The process number keeps two programs on one machine apart; a name taken
    // already (another machine on a shared directory, a left-over) is passed by.
    static unsigned count = 0;
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        path = prefix + "." + std::to_string(getpid()) + "-" + std::to_string(++count);
        countFileChange();
        const int descriptor = open(path.c_str(), (parsed.openFlags & ~O_TRUNC) | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0) return streamOn(descriptor, parsed);
        if (errno != EEXIST) return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}

std::string_view bufferedBytes(std::FILE* file) {
    // The stream's own buffer (glibc's FILE): what getc would hand out next.
    if (file->_IO_read_ptr >= file->_IO_read_end) {
        const int byte = getc_unlocked(file);
        if (byte == EOF) return {};
        // The byte just read goes back to its place in the refilled buffer.
        std::ungetc(byte, file);
    }
    return {file->_IO_read_ptr, std::size_t(file->_IO_read_end - file->_IO_read_ptr)};
}

void takeBufferedBytes(std::FILE* file, std::size_t count) { file->_IO_read_ptr += count; }

std::size_t readBytesAt(std::FILE* file, long long offset, char* buffer, std::size_t size) {
    const DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    if (stream == nullptr || offset < 0) return 0;
    for (;;) {
        const ssize_t count = pread(stream->descriptor, buffer, size, off_t(offset));
        if (count >= 0) return std::size_t(count);
        if (errno != EINTR) return 0;
    }
}

int streamDescriptor(std::FILE* file) {
    const DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    return stream == nullptr ? -1 : stream->descriptor;
}

long long ctrlZOffset(std::FILE* file) {
    const DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    return stream != nullptr ? stream->ctrlZAt : -1;
}

bool cutEndOfFileMarks(std::FILE* file) {
    DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    struct stat status {};
    if (stream == nullptr || std::fflush(file) != 0 || fstat(stream->descriptor, &status) != 0) return false;
    off_t end = status.st_size;
    char tail[512];
    for (bool markAtEnd = true; markAtEnd && end > 0;) {
        const std::size_t piece = std::size_t(std::min<off_t>(end, off_t(sizeof tail)));
        if (readBytesAt(file, end - off_t(piece), tail, piece) != piece) return false;
        std::size_t kept = piece;
        while (kept > 0 && tail[kept - 1] == ctrlZ) --kept;
        markAtEnd = kept == 0;
        end -= off_t(piece - kept);
    }
    if (end == status.st_size) return true;
    countFileChange();
    if (ftruncate(stream->descriptor, end) != 0) return false;
    // A failed write later cuts the file back to this length, not to the marks.
    stream->lengthAtOpening = end;
    return true;
}

bool writeStoredBytes(std::FILE* file, std::string_view bytes) {
    DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    if (stream == nullptr || std::fflush(file) != 0 || stream->failed) return false;
    countFileChange();
    if (writeFully(stream->descriptor, bytes)) return true;
    failWrite(*stream, errno);
    return false;
}

long long fileLength(std::FILE* file) {
    const DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    struct stat status {};
    if (stream == nullptr || fstat(stream->descriptor, &status) != 0) return -1;
    return status.st_size;
}

bool flushToDisk(std::FILE* file) {
    DosStream* stream = file == nullptr ? nullptr : streamOf(file);
    if (stream == nullptr || std::fflush(file) != 0) return false;
    if (fsync(stream->descriptor) == 0) return true;
    // A character device such as /dev/null or a printer port has nothing to force.
    if (errno == EINVAL) return true;
    failWrite(*stream, errno);
    return false;
}

KeptPermissions permissionsToKeep(const char* target) {
    KeptPermissions kept;
    if (memoryfiles::holds(target)) {
        kept.toGive = false;
        return kept;
    }
    struct stat old {};
    const bool there = lstat(target, &old) == 0;
    if (there && S_ISREG(old.st_mode)) {
        kept.mode = old.st_mode & 0777;
        kept.group = old.st_gid;
        return kept;
    }
    kept.link = there && S_ISLNK(old.st_mode);
    kept.mode = newFileMode(target);
    return kept;
}

bool givePermissions(std::FILE* fresh, const KeptPermissions& kept) {
    const DosStream* stream = fresh == nullptr ? nullptr : streamOf(fresh);
    return stream != nullptr && givePermissionsTo(stream->descriptor, stream->group, kept);
}

bool moveIntoPlace(const char* source, const char* target) {
    countFileChange();
    if (memoryfiles::holds(source)) return memoryfiles::replace(source, target);
    if (std::rename(source, target) != 0) return false;
    flushDirectoryOf(target);
    return true;
}

bool replaceFile(const char* source, const char* target) {
    if (!memoryfiles::holds(source) && !givePermissionsByName(source, permissionsToKeep(target))) return false;
    return moveIntoPlace(source, target);
}

bool mayAppendTo(const char* path) {
    const int descriptor = open(path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
        return true;
    }
    if (errno != ENOENT) return false;
    return access(directoryOf(path).c_str(), W_OK | X_OK) == 0;
}

bool isSymbolicLink(const char* path) {
    struct stat status {};
    return !memoryfiles::holds(path) && lstat(path, &status) == 0 && S_ISLNK(status.st_mode);
}

bool removeFile(const char* path) {
    if (memoryfiles::holds(path)) {
        memoryfiles::remove(path);
        return true;
    }
    struct stat status {};
    if (lstat(path, &status) != 0) return errno == ENOENT;
    countFileChange();
    if (unlink(path) != 0) return false;
    flushDirectoryOf(path);
    return true;
}

bool keepUnderSecondName(const char* source, const char* target) {
    countFileChange();
    if (link(source, target) == 0) return flushDirectoryOf(target);
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP) return false;
    std::FILE* from = openDosFile(source, "rb");
    std::FILE* to = from != nullptr ? createFreshFile(target, "wb") : nullptr;
    bool copied = to != nullptr;
    char block[65536];
    for (std::size_t got = 0; copied && (got = std::fread(block, 1, sizeof block, from)) > 0;)
        copied = std::fwrite(block, 1, got, to) == got;
    copied = copied && std::ferror(from) == 0 && flushToDisk(to) && givePermissions(to, permissionsToKeep(source));
    if (from != nullptr) std::fclose(from);
    if (to != nullptr && std::fclose(to) != 0) copied = false;
    return copied && flushDirectoryOf(target);
}

}  // namespace platform
