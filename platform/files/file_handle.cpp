// Open files: CreateFileW and the calls on a file handle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/devices/device_io.h"
#include "platform/devices/ports.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_api.h"
#include "platform/files/file_faults.h"
#include "platform/files/file_time.h"
#include "platform/files/open_files.h"

using namespace platform::files;

namespace {

// One open file: the host descriptor, the caller's access rights and the entry it holds among the
// open files. The position is kept here and not in the descriptor, because reads and writes go
// through pread and pwrite.
class FileObject : public platform::KernelObject {
public:
    FileObject(int fd, FileIdentity id, DWORD access, DWORD share, std::string host, bool deleteOnClose)
        : fd_(fd), id_(id), access_(access), share_(share), host_(std::move(host)),
          deleteOnClose_(deleteOnClose) {}

    // Gives up the sharing entry with the same identity, access and share it was entered with.
    // Setting fd_ to -1 afterwards keeps the destructor from closing a descriptor number that may
    // already belong to another file.
    BOOL OnClose() override {
        LeaveOpen(id_, access_, share_);
        if (deleteOnClose_)
            unlink(host_.c_str());
        BOOL ok = close(fd_) == 0;
        fd_ = -1;
        if (!ok)
            SetLastError(ErrorFromErrno(errno));
        return ok;
    }

    ~FileObject() override {
        if (fd_ >= 0)
            close(fd_);
    }

    int fd() const { return fd_; }
    bool CanRead() const { return access_ & GENERIC_READ; }
    bool CanWrite() const { return access_ & GENERIC_WRITE; }

    // Byte offset of the next read or write; it may lie beyond the end of the file.
    uint64_t position = 0;

private:
    int fd_;
    FileIdentity id_;
    DWORD access_;
    DWORD share_;
    std::string host_;
    bool deleteOnClose_;
};

bool Fail(DWORD error) {
    SetLastError(error);
    return false;
}

HANDLE FailHandle(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

// Only the owner's write bit counts, the one that a mode of 0444 lacks.
bool IsReadOnly(const struct stat& st) { return !(st.st_mode & S_IWUSR); }

bool FileSize(int fd, uint64_t& size) {
    struct stat st;
    if (fstat(fd, &st) != 0)
        return Fail(ErrorFromErrno(errno));
    size = uint64_t(st.st_size);
    return true;
}

// Answers the error that forbids this creation on this path, or 0.
DWORD CheckCreation(const HostPath& target, DWORD access, DWORD creation) {
    // The root and a path ending in a separator name a folder, which cannot be opened as a file.
    if (target.isRoot || target.trailingSeparator)
        return target.exists ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
    if (target.exists && S_ISDIR(target.st.st_mode))
        return ERROR_ACCESS_DENIED;
    switch (creation) {
    case CREATE_NEW:
        return target.exists ? ERROR_FILE_EXISTS : 0;
    case OPEN_EXISTING:
        return target.exists ? 0 : ERROR_FILE_NOT_FOUND;
    case TRUNCATE_EXISTING:
        if (!target.exists)
            return ERROR_FILE_NOT_FOUND;
        // Truncating needs write access, and asking for it without is a parameter error, not a
        // denial.
        return access & GENERIC_WRITE ? 0 : ERROR_INVALID_PARAMETER;
    case CREATE_ALWAYS:
    case OPEN_ALWAYS:
        return 0;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

platform::KernelRef<FileObject> File(HANDLE handle) {
    return platform::ReferenceHandleAs<FileObject>(handle);
}

// The file behind a handle when it may be read (or written) and no fault is
// injected into `call`; else empty, with the last error set.
platform::KernelRef<FileObject> Usable(HANDLE handle, bool write, FileCall call) {
    auto file = File(handle);
    if (!file)
        return {};
    if (!(write ? file->CanWrite() : file->CanRead())) {
        SetLastError(ERROR_ACCESS_DENIED);
        return {};
    }
    DWORD error = 0;
    // FileCall::Count marks a call with no fault of its own; it must not reach TakeFailure, whose
    // table ends just before that index. The access check comes first, so a refused handle uses up
    // no injected failure.
    if (call != FileCall::Count && faults::TakeFailure(call, error)) {
        SetLastError(error);
        return {};
    }
    return file;
}

} // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES*, DWORD creation, DWORD flags,
                   HANDLE) {
    DWORD error = 0;
    // Ports and stream devices are tried before the file system, so an injected CreateFile failure
    // is neither applied to them nor used up by them.
    if (HANDLE port; platform::devices::OpenPort(path, port))
        return port;
    if (HANDLE device; platform::devices::OpenStreamDevice(path, device))
        return device;
    if (faults::TakeFailure(FileCall::CreateFile, error))
        return FailHandle(error);
    HostPath target;
    if ((error = ResolvePath(path, target)) != ERROR_SUCCESS)
        return FailHandle(error);
    if ((error = CheckCreation(target, access, creation)) != 0)
        return FailHandle(error);
    bool truncates = creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING;
    // A read-only file can still be opened for reading, but neither written nor emptied.
    if (target.exists && IsReadOnly(target.st) && ((access & GENERIC_WRITE) || truncates))
        return FailHandle(ERROR_ACCESS_DENIED);
    // Write access opens the descriptor for both directions; CanRead still refuses reads on a
    // handle without GENERIC_READ.
    int mode = (access & GENERIC_WRITE) ? O_RDWR : O_RDONLY;
    // O_TRUNC is left out because the sharing check is still to come, and a refused open must not
    // empty a file in use. O_EXCL makes the open fail if the name has appeared since it was
    // resolved.
    int fd = open(target.host.c_str(), mode | O_CLOEXEC | (target.exists ? 0 : O_CREAT | O_EXCL), 0666);
    if (fd < 0)
        return FailHandle(ErrorFromErrno(errno));
    struct stat st;
    fstat(fd, &st);
    // Device and inode identify the file itself, so different spellings or hard links share one
    // set of sharing rules.
    FileIdentity id{st.st_dev, st.st_ino};
    if (!EnterOpen(id, access, share)) {
        close(fd);
        // A file made by this very call is removed again, so a refused open leaves nothing behind.
        if (!target.exists)
            unlink(target.host.c_str());
        return FailHandle(ERROR_SHARING_VIOLATION);
    }
    if (target.exists && truncates && ftruncate(fd, 0) != 0) {
        LeaveOpen(id, access, share);
        close(fd);
        return FailHandle(ErrorFromErrno(errno));
    }
    // The mode changes after the open, so this handle can still write while later opens for
    // writing are denied.
    if (!target.exists && (flags & FILE_ATTRIBUTE_READONLY))
        fchmod(fd, 0444);
    // Success sets the last error too: CREATE_ALWAYS and OPEN_ALWAYS report in this way that the
    // file was already there.
    bool existed = target.exists && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return platform::MakeHandle(
        new FileObject(fd, id, access, share, target.host, flags & FILE_FLAG_DELETE_ON_CLOSE));
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, DWORD* read, OVERLAPPED*) {
    if (read)
        *read = 0;
    auto file = Usable(handle, false, FileCall::ReadFile);
    if (!file)
        return FALSE;
    DWORD error = 0;
    uint32_t limit = toRead;
    // The limit changes only when a short read is pending, and it is then clamped so that the
    // buffer cannot overflow. With toRead 512, maxBytes 100 and error 997, up to 100 bytes are
    // delivered and counted before the call answers FALSE.
    bool shortened = faults::TakeShortRead(limit, error);
    if (limit > toRead)
        limit = toRead;
    ssize_t got = pread(file->fd(), buffer, limit, off_t(file->position));
    if (got < 0)
        return Fail(ErrorFromErrno(errno));
    // The position moves even if an injected error follows, so a retry goes on after the bytes
    // already delivered. At the end of the file the call succeeds with a count of 0.
    file->position += uint64_t(got);
    if (read)
        *read = DWORD(got);
    if (shortened && error != 0)
        return Fail(error);
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, DWORD* written, OVERLAPPED*) {
    // Port handles are settled first, since Usable below accepts only file objects.
    if (BOOL result; platform::devices::WritePort(handle, buffer, toWrite, written, result))
        return result;
    if (written)
        *written = 0;
    auto file = Usable(handle, true, FileCall::WriteFile);
    if (!file)
        return FALSE;
    uint64_t size = 0;
    if (!FileSize(file->fd(), size))
        return FALSE;
    // Only bytes past the present end draw on the space budget. With size 100, position 90 and 30
    // bytes to write, growth is 20; if 5 are granted, count is 15 and the file ends at 105.
    uint64_t end = file->position + toWrite;
    uint64_t growth = end > size ? end - size : 0;
    uint64_t granted = faults::TakeSpace(growth);
    DWORD count = DWORD(toWrite - (growth - granted));
    ssize_t put = count ? pwrite(file->fd(), buffer, count, off_t(file->position)) : 0;
    if (put < 0)
        return Fail(ErrorFromErrno(errno));
    file->position += uint64_t(put);
    if (written)
        *written = DWORD(put);
    // The bytes that fitted are already stored, counted in written and passed by the position when
    // this error is reported.
    if (granted < growth)
        return Fail(ERROR_DISK_FULL);
    return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method) {
    auto file = File(handle);
    if (!file)
        return INVALID_SET_FILE_POINTER;
    DWORD error = 0;
    if (faults::TakeFailure(FileCall::SetFilePointer, error)) {
        SetLastError(error);
        return INVALID_SET_FILE_POINTER;
    }
    // The low word goes through uint32_t so that its sign cannot spill into the high one: high 1
    // and low 0 give 4294967296. Without a high word, -10 stays -10.
    int64_t move = distanceHigh ? int64_t(uint64_t(uint32_t(*distanceHigh)) << 32 | uint32_t(distance))
                                : int64_t(distance);
    int64_t base = 0;
    uint64_t size = 0;
    switch (method) {
    case FILE_BEGIN: break;
    case FILE_CURRENT: base = int64_t(file->position); break;
    case FILE_END:
        if (!FileSize(file->fd(), size))
            return INVALID_SET_FILE_POINTER;
        base = int64_t(size);
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    int64_t target = base + move;
    // Checked before anything is stored, so a failed seek leaves the position where it was.
    if (target < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    // Seeking past the end is allowed and does not grow the file by itself.
    file->position = uint64_t(target);
    if (distanceHigh)
        *distanceHigh = LONG(uint64_t(target) >> 32);
    // A position of 4294967295 returns the same value as INVALID_SET_FILE_POINTER; the cleared
    // last error tells a caller that it is a success.
    SetLastError(ERROR_SUCCESS);
    return DWORD(target);
}

// Cuts or extends the file to the current position, which stays as it is.
BOOL SetEndOfFile(HANDLE handle) {
    auto file = Usable(handle, true, FileCall::SetEndOfFile);
    if (!file)
        return FALSE;
    uint64_t size = 0;
    if (!FileSize(file->fd(), size))
        return FALSE;
    // Only extending takes from the budget: position 300 in a file of 100 bytes asks for 200.
    // Cutting gives nothing back.
    if (file->position > size) {
        uint64_t growth = file->position - size;
        if (faults::TakeSpace(growth) < growth)
            return Fail(ERROR_DISK_FULL);
    }
    if (ftruncate(file->fd(), off_t(file->position)) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}

// Answers from the handle, its write access and any injected failure alone; no buffer is held
// here, as WriteFile hands its bytes straight to pwrite.
BOOL FlushFileBuffers(HANDLE handle) { return bool(Usable(handle, true, FileCall::FlushFileBuffers)); }

DWORD GetFileSize(HANDLE handle, DWORD* sizeHigh) {
    auto file = File(handle);
    uint64_t size = 0;
    if (!file || !FileSize(file->fd(), size))
        return INVALID_FILE_SIZE;
    if (sizeHigh)
        *sizeHigh = DWORD(size >> 32);
    // A size whose low word is 0xFFFFFFFF looks like INVALID_FILE_SIZE, so success has to clear
    // the last error.
    SetLastError(ERROR_SUCCESS);
    return DWORD(size);
}

BOOL GetFileTime(HANDLE handle, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
    auto file = File(handle);
    if (!file)
        return FALSE;
    struct stat st;
    if (fstat(file->fd(), &st) != 0)
        return Fail(ErrorFromErrno(errno));
    // The host keeps no settable creation time: the last write stands for it.
    if (creation)
        *creation = FileTimeFromTimespec(st.st_mtim);
    if (lastAccess)
        *lastAccess = FileTimeFromTimespec(st.st_atim);
    if (lastWrite)
        *lastWrite = FileTimeFromTimespec(st.st_mtim);
    return TRUE;
}

BOOL SetFileTime(HANDLE handle, const FILETIME*, const FILETIME* lastAccess, const FILETIME* lastWrite) {
    // No fault kind exists for this call, so only the handle and its write access are checked.
    auto file = Usable(handle, true, FileCall::Count);
    if (!file)
        return FALSE;
    timespec times[2];
    // UTIME_OMIT leaves a time as it is, so a null argument changes nothing; tv_sec is ignored in
    // that case.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    if (lastAccess)
        times[0] = TimespecFromFileTime(*lastAccess);
    if (lastWrite)
        times[1] = TimespecFromFileTime(*lastWrite);
    if (futimens(file->fd(), times) != 0)
        return Fail(ErrorFromErrno(errno));
    return TRUE;
}
