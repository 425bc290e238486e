// Free space of the volume that holds the root (or the test budget).
#include <sys/statvfs.h>

#include <cerrno>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_api.h"
#include "platform/files/file_faults.h"

using namespace platform::files;

// A null or empty folder stands for the root. The folder must exist, since statvfs is asked about
// its host path.
BOOL GetDiskFreeSpaceExW(LPCWSTR folder, ULONGLONG* freeToCaller, ULONGLONG* total, ULONGLONG* totalFree) {
    HostPath where;
    DWORD error = ResolvePath(folder && *folder ? folder : u"\\", where);
    if (error == ERROR_SUCCESS && !where.exists)
        error = ERROR_PATH_NOT_FOUND;
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return FALSE;
    }
    struct statvfs fs;
    if (statvfs(where.host.c_str(), &fs) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    // Block counts are in units of f_frsize: 1000 blocks of 4096 bytes make 4096000. Each count is
    // widened first so that the product is 64-bit.
    ULONGLONG size = ULONGLONG(fs.f_blocks) * fs.f_frsize;
    ULONGLONG available = ULONGLONG(fs.f_bavail) * fs.f_frsize;
    ULONGLONG free = ULONGLONG(fs.f_bfree) * fs.f_frsize;
    uint64_t budget = 0;
    // A test budget replaces both free figures, while the total stays that of the real volume.
    if (faults::SpaceLimit(budget))
        available = free = budget;
    if (freeToCaller)
        *freeToCaller = available;
    if (total)
        *total = size;
    if (totalFree)
        *totalFree = free;
    return TRUE;
}
