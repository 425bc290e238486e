// Calls on files and folders by path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_api.h"
#include "platform/files/file_faults.h"
#include "platform/files/open_files.h"

using namespace platform::files;

namespace {

// Returns FALSE whatever the error, so a caller can set the last error and leave in one statement;
// the bool helpers use it the same way.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The owner's write bit alone stands for the read-only attribute: mode 0464 counts as read-only
// although the group may write.
bool IsReadOnly(const struct stat& st) { return !(st.st_mode & S_IWUSR); }

// Resolves an existing path; false with the last error set otherwise.
bool Existing(LPCWSTR path, HostPath& target) {
    DWORD error = ResolvePath(path, target);
    if (error != ERROR_SUCCESS)
        return Fail(error);
    if (!target.exists)
        return Fail(ERROR_FILE_NOT_FOUND);
    return true;
}

// True when a failure was taken for this call, its error already set as the last error. Callers
// test this first and return at once, before any path is resolved.
bool Injected(FileCall call) {
    DWORD error = 0;
    if (!faults::TakeFailure(call, error))
        return false;
    SetLastError(error);
    return true;
}

// Last component of the path as the caller spelled it, with trailing separators dropped first:
// "\Docs\Report\" gives "Report". A path without separators comes back whole.
std::u16string GivenName(LPCWSTR path) {
    std::u16string_view view(path);
    while (!view.empty() && (view.back() == u'\\' || view.back() == u'/'))
        view.remove_suffix(1);
    size_t at = view.find_last_of(u"\\/");
    return std::u16string(at == view.npos ? view : view.substr(at + 1));
}

bool CopyContent(int from, int to) {
    std::vector<char> buffer(65536);
    for (;;) {
        ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0)
            return Fail(ErrorFromErrno(errno));
        if (got == 0)
            return true;
        // The space granted can be less than asked for. With 65536 bytes read and 1000 granted,
        // 1000 are written and the copy then fails with ERROR_DISK_FULL, leaving those bytes in
        // the target.
        uint64_t granted = faults::TakeSpace(uint64_t(got));
        if (granted > 0 && write(to, buffer.data(), size_t(granted)) != ssize_t(granted))
            return Fail(ErrorFromErrno(errno));
        if (granted < uint64_t(got))
            return Fail(ERROR_DISK_FULL);
    }
}

} // namespace

BOOL DeleteFileW(LPCWSTR path) {
    if (Injected(FileCall::DeleteFile))
        return FALSE;
    HostPath target;
    if (!Existing(path, target))
        return FALSE;
    // unlink goes by the permissions of the folder, not of the file, so this test is what makes
    // the read-only attribute protect a file.
    if (S_ISDIR(target.st.st_mode) || IsReadOnly(target.st))
        return Fail(ERROR_ACCESS_DENIED);
    // POSIX lets an open file be unlinked, so the share modes have to be enforced here.
    if (DeleteBlocked({target.st.st_dev, target.st.st_ino}))
        return Fail(ERROR_SHARING_VIOLATION);
    if (unlink(target.host.c_str()) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}

BOOL MoveFileW(LPCWSTR existing, LPCWSTR newPath) {
    if (Injected(FileCall::MoveFile))
        return FALSE;
    HostPath from, to;
    if (!Existing(existing, from))
        return FALSE;
    DWORD error = ResolvePath(newPath, to);
    if (error != ERROR_SUCCESS)
        return Fail(error);
    // Device and inode together identify a file, so a new path that leads back to the source is
    // not taken for a collision.
    bool sameFile = to.exists && to.st.st_dev == from.st.st_dev && to.st.st_ino == from.st.st_ino;
    // rename would silently replace an existing file; this test keeps the target intact.
    if (to.exists && !sameFile)
        return Fail(ERROR_ALREADY_EXISTS);
    if (from.isRoot || to.isRoot)
        return Fail(ERROR_ACCESS_DENIED);
    if (DeleteBlocked({from.st.st_dev, from.st.st_ino}))
        return Fail(ERROR_SHARING_VIOLATION);
    if (sameFile) {
        // Only the case of the name changes: rename to the name as given.
        to.host = to.host.substr(0, to.host.rfind('/') + 1) + ToHostName(GivenName(newPath));
    }
    // A folder cannot move into its own subtree: "/a" to "/a/b" is refused. The added slash keeps
    // "/ab" from counting as inside "/a".
    if (S_ISDIR(from.st.st_mode) && to.host.rfind(from.host + "/", 0) == 0)
        return Fail(ERROR_ACCESS_DENIED);
    if (rename(from.host.c_str(), to.host.c_str()) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}

BOOL CopyFileW(LPCWSTR existing, LPCWSTR newPath, BOOL failIfExists) {
    if (Injected(FileCall::CopyFile))
        return FALSE;
    HostPath from, to;
    if (!Existing(existing, from))
        return FALSE;
    if (S_ISDIR(from.st.st_mode))
        return Fail(ERROR_ACCESS_DENIED);
    DWORD error = ResolvePath(newPath, to);
    if (error != ERROR_SUCCESS)
        return Fail(error);
    if (to.exists && failIfExists)
        return Fail(ERROR_FILE_EXISTS);
    if (to.exists && (S_ISDIR(to.st.st_mode) || IsReadOnly(to.st)))
        return Fail(ERROR_ACCESS_DENIED);
    // Has to come before the target is opened: when both paths name one file, O_TRUNC would empty
    // the source.
    if (to.exists && to.st.st_ino == from.st.st_ino && to.st.st_dev == from.st.st_dev)
        return Fail(ERROR_SHARING_VIOLATION);
    int in = open(from.host.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail(ErrorFromErrno(errno));
    int out = open(to.host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        close(in);
        return Fail(ErrorFromErrno(errno));
    }
    bool copied = CopyContent(in, out);
    // Read before the descriptors are closed, so the error reported at the end is the one from the
    // copy itself.
    DWORD copyError = GetLastError();
    // A read-only source gives a read-only copy. The mode changes only once the content is
    // complete, through the descriptor that is still open.
    if (copied && IsReadOnly(from.st))
        fchmod(out, 0444);
    close(in);
    close(out);
    if (!copied)
        return Fail(copyError);
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
    HostPath target;
    if (!Existing(path, target))
        return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(target.st.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    return IsReadOnly(target.st) ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_ARCHIVE;
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
    HostPath target;
    if (!Existing(path, target))
        return FALSE;
    mode_t mode = target.st.st_mode & 07777;
    // Setting read-only clears every write bit, 0664 to 0444; removing it gives back only the
    // owner's, 0444 to 0644.
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? mode & ~mode_t(0222) : mode | S_IWUSR;
    if (chmod(target.host.c_str(), mode) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR path, SECURITY_ATTRIBUTES*) {
    if (Injected(FileCall::CreateDirectory))
        return FALSE;
    HostPath target;
    // ResolvePath is called directly, not through Existing, because a missing target is the normal
    // case here.
    DWORD error = ResolvePath(path, target);
    if (error != ERROR_SUCCESS)
        return Fail(error);
    if (target.exists)
        return Fail(ERROR_ALREADY_EXISTS);
    if (mkdir(target.host.c_str(), 0777) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
    if (Injected(FileCall::RemoveDirectory))
        return FALSE;
    HostPath target;
    if (!Existing(path, target))
        return FALSE;
    if (target.isRoot)
        return Fail(ERROR_ACCESS_DENIED);
    if (!S_ISDIR(target.st.st_mode))
        return Fail(ERROR_DIRECTORY);
    // POSIX allows rmdir to report a folder that still has entries as EEXIST, so that code gets
    // its own meaning here before the general mapping.
    if (rmdir(target.host.c_str()) != 0)
        return Fail(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorFromErrno(errno));
    return TRUE;
}
