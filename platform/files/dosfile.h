// Files opened the DOS way, and the safe ways of writing them.
//
// A mode without "b" is text mode, as the DOS C run-time had it: reading turns
// CR LF into LF and stops at a Ctrl+Z (0x1A); writing turns every LF into CR LF.
// A mode with "b" is plain bytes. The result is an ordinary stdio stream, so the
// callers use fgetc, fscanf, fprintf, fwrite and fclose on it. Streams cannot be
// positioned (no fseek/ftell); to read a part again, open the file again.
//
// Every write is all or nothing for the time the stream is open: the length of the
// file at the opening is remembered, and a write that fails or stays short (a full
// disk, a file-size limit, an I/O error) cuts the file back to that length before
// the critical-error handler of platform/system.h runs. After that the stream
// writes nothing more, so a later flush cannot add a tail without its head. An
// appended record or printout is thus either wholly in the file or not at all.
//
// The data files are written in two safe forms:
//   - appending:  openDosFile(name, "a"), one fwrite, flushToDisk, fclose;
//   - rewriting:  permissionsToKeep(name), createFreshFile(temporary, "w"), write,
//                 flushToDisk, givePermissions, fclose, moveIntoPlace(temporary,
//                 name): a reader, and a crash, see either the old or the new file,
//                 never a half one. Where the new file is closed before it is known
//                 what it replaces, replaceFile(temporary, name) after the fclose
//                 gives it the permissions and puts it in place.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Opens path with the mode ("r", "w", "a", "rb", "wb", "ab", "r+b", ...).
// nullptr when the file cannot be opened. For reading only a regular file opens:
// a directory, device or pipe in its place counts as a missing file, and a
// symbolic link is followed only where files/links.h trusts it (errno ELOOP). A mode that
// writes never writes through a symbolic link (errno ELOOP), and a file it makes
// gets the permissions of a new file in its directory: what the umask leaves, and
// read and write for the group where the directory is the group's (setgid and
// writable by the group, say), so that a shared directory's files stay the group's.
std::FILE* openDosFile(const char* path, const char* mode);
// The same, for reading too only when path is no symbolic link: for a file whose
// contents go into another file of the directory.
std::FILE* openDosFileNotThroughLink(const char* path, const char* mode);

// Opens the file this process holds open as `descriptor` afresh, with a position
// of its own, in any mode (through the process's own link to it in /proc).
std::FILE* openDosFileHeldAs(int descriptor, const char* mode);

// Opens the file `name` of the directory open as `directory` for writing (mode "w",
// "a", ...), as openDosFile does, never through a link.
std::FILE* openDosFileAt(int directory, const char* name, const char* mode);

// Opens an existing character device (a printer) for writing in text mode; nullptr
// when path is anything else or missing: nothing is ever created.
std::FILE* openDosDevice(const char* path);

// Opens path for reading ("r" or "rb") as it stands now: the stream ends where the
// file ended at the opening, so that bytes another program appends later are not
// read (and a file put in its place by rename never touched it anyway).
std::FILE* openDosFileAsItStands(const char* path, const char* mode);

// Creates path as a new, empty file for writing ("w" or "wb"): a stale file or
// symbolic link of that name is removed first (a link's target is left alone),
// then the file is created exclusively, never through a link, for this program
// alone until givePermissions or replaceFile gives it its permissions. nullptr
// when that failed (for example a directory of that name, or no right to write
// there).
std::FILE* createFreshFile(const char* path, const char* mode);

// Creates a new file for writing ("w" or "wb") named `prefix`, ".", the process
// number, "-" and a count, one that no file there has yet (never through a link):
// a temporary file beside the one it is to replace, for this program alone as
// createFreshFile makes it. `path` gets the name. nullptr when none could be made.
std::FILE* createUniqueFile(const std::string& prefix, const char* mode, std::string& path);

// The next byte of the stream, or EOF. The programs have one thread, so a stream
// is read byte by byte without taking its lock for every byte.
inline int readByte(std::FILE* file) { return getc_unlocked(file); }

// The bytes the stream has read ahead and not handed out yet, read ahead first when
// there are none; empty at the end. A reader may scan them in place and then take
// the first `count` of them, as if it had read them with readByte.
std::string_view bufferedBytes(std::FILE* file);
void takeBufferedBytes(std::FILE* file, std::size_t count);

// Up to `size` bytes of the file open in the stream from byte `offset` on, as stored
// (a positioned read, which leaves the stream where it is); the count read, 0 at
// the end or when they cannot be read.
std::size_t readBytesAt(std::FILE* file, long long offset, char* buffer, std::size_t size);

// The descriptor under a stream of this layer, for file work past stdio (the copy
// of pieces between files); -1 for any other stream.
int streamDescriptor(std::FILE* file);

// Where in the file (counted in bytes as stored) the Ctrl+Z stands at which the
// reading of a text-mode stream ended; -1 while it has not ended at one.
long long ctrlZOffset(std::FILE* file);

// Cuts the Ctrl+Z bytes (DOS's end-of-file mark) that stand at the very end of the
// file open in the stream for appending and reading ("a+"): a text-mode reader stops
// at the first of them, so that anything appended behind them would never be read.
// True when there were none or they are cut.
bool cutEndOfFileMarks(std::FILE* file);

// Writes the bytes as they are, without the text-mode translation, after what the
// stream has buffered: what a rewrite carries over unread. False when that failed
// (the file is cut back as after any failed write).
bool writeStoredBytes(std::FILE* file, std::string_view bytes);

// The length in bytes of the file open in the stream, as it stands on the disk
// (line ends as stored); -1 when it cannot be told.
long long fileLength(std::FILE* file);

// Writes everything buffered and forces it to the disk (fflush, then fsync).
// False when that failed; a failed fsync cuts the file back as a failed write does.
bool flushToDisk(std::FILE* file);

// What a file that replaces `target` takes over from it, looked at once before the
// new file is written: the permissions and the group of `target`, or those of a
// new file there when it is missing or no regular file. `link`: `target` is a
// symbolic link, which a rewrite of a data file refuses.
struct KeptPermissions {
    bool link = false;
    bool toGive = true;       // false for a file held in memory: nothing to give
    mode_t mode = 0;          // the permission bits
    gid_t group = gid_t(-1);  // -1: the new file keeps the group it was made with
};
KeptPermissions permissionsToKeep(const char* target);

// Gives the file open in `fresh` (made by createFreshFile or createUniqueFile) the
// permissions and group kept, on its own descriptor: whatever has taken its name
// meanwhile is not touched. Where the group cannot be given, the group gets no
// more than the others. False when that failed.
bool givePermissions(std::FILE* fresh, const KeptPermissions& kept);

// Puts the completed file `source`, which has its permissions already, in the place
// of `target` in one step (rename), then forces the directory to the disk so that
// the new name survives a power loss. A symbolic link named `target` is replaced by
// the file. False when that failed.
bool moveIntoPlace(const char* source, const char* target);

// moveIntoPlace for a `source` closed already: before, it is given the permissions
// and the group of `target` (permissionsToKeep) through an opening of its own,
// which never follows a link, and only a regular file of this program's with no
// second name is given them and moved. False when that failed.
bool replaceFile(const char* source, const char* target);

// True when path is a symbolic link.
bool isSymbolicLink(const char* path);

// True when path could be opened for appending now: it is a file that may be
// written, or it is missing and may be created in its directory. Nothing is
// created or changed.
bool mayAppendTo(const char* path);

// Removes path and forces its directory to the disk. True when path is gone
// afterwards (also when it was not there).
bool removeFile(const char* path);

// Gives the complete file `source` the second name `target` as well (a hard link;
// where the file system has none, a copy forced to the disk with the permissions
// and group of `source`), so that `source` can be replaced while its contents stay
// under `target`. `target` must not exist.
// False when that failed.
bool keepUnderSecondName(const char* source, const char* target);

// Keeps the file `path` in memory instead of on the disk, holding `bytes`: every
// later opening, fresh creation, replacement (both names held) and removal of that
// path acts on the copy in memory. For the fuzzing of the file readers, which then
// run unchanged on each input without disk work.
void holdFileInMemory(const char* path, std::string_view bytes);

}  // namespace platform
