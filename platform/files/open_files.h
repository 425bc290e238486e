// The open files of the process, for the share modes: a new open must allow
// what the open ones do and be allowed by what they share.
#pragma once
#include <sys/types.h>

#include "platform/win_types.h"

namespace platform::files {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Enters an open with its access and share; false when it conflicts.
bool EnterOpen(const FileIdentity& id, DWORD access, DWORD share);
void LeaveOpen(const FileIdentity& id, DWORD access, DWORD share);
// True when the file is open and some open does not share deletion.
bool DeleteBlocked(const FileIdentity& id);

} // namespace platform::files
