// Reading through a symbolic link in a directory that several accounts may write.
// Any member of the group can put a link where a data file should be; one that leads
// into another member's home would make that member's program read a private file
// and print or list it into the shared directory. A link is therefore followed only
// as the kernel's protected_symlinks rule follows one in a shared directory: when it
// belongs to the account that reads, or to the owner of the directory it stands in.
#pragma once

namespace platform {

// open(2) of path for reading with `flags`, following a trusted link as above; -1
// with errno ELOOP for a link of anyone else, as O_NOFOLLOW refuses one (with
// O_NOFOLLOW in flags no link is followed at all).
int openFollowingTrustedLink(const char* path, int flags);

}  // namespace platform
