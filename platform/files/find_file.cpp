// Folder searches: FindFirstFileW takes a snapshot of the matching entries.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_api.h"
#include "platform/files/file_faults.h"
#include "platform/files/file_time.h"
#include "platform/files/name_pattern.h"

using namespace platform::files;

namespace {

// State behind a find handle: the matches, collected and sorted once by FindFirstFileW, and the
// position FindNextFileW advances. Later changes in the folder do not show up in a running search.
class FindObject : public platform::KernelObject {
public:
    std::vector<WIN32_FIND_DATAW> entries;
    size_t next = 0;
};

WIN32_FIND_DATAW Describe(std::u16string_view name, const struct stat& st) {
    WIN32_FIND_DATAW data{};
    if (S_ISDIR(st.st_mode))
        data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    else
        data.dwFileAttributes = (st.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_ARCHIVE
                                                       : FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;
    // struct stat has no creation time (st_ctim is the last status change), so the modification
    // time is given for both.
    data.ftCreationTime = FileTimeFromTimespec(st.st_mtim);
    data.ftLastAccessTime = FileTimeFromTimespec(st.st_atim);
    data.ftLastWriteTime = FileTimeFromTimespec(st.st_mtim);
    if (!S_ISDIR(st.st_mode)) {
        // The size is split into 32-bit halves: 5368709120 bytes give high 1 and low 1073741824.
        data.nFileSizeHigh = DWORD(uint64_t(st.st_size) >> 32);
        data.nFileSizeLow = DWORD(st.st_size);
    }
    // Longer names are cut to leave room for the terminator, which the zeroed record already
    // holds.
    size_t n = std::min(name.size(), size_t(MAX_PATH - 1));
    std::copy_n(name.data(), n, data.cFileName);
    return data;
}

bool IsDots(const WIN32_FIND_DATAW& e) {
    return e.cFileName[0] == u'.' && (e.cFileName[1] == 0 || (e.cFileName[1] == u'.' && e.cFileName[2] == 0));
}

// "." and ".." first, then the names by their case-folded units.
bool Before(const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b) {
    if (IsDots(a) != IsDots(b))
        return IsDots(a);
    // Names equal after folding meet at their terminating 0 and compare false, as std::sort
    // requires of equal items. A name that is the start of a longer one comes first.
    for (size_t i = 0;; ++i) {
        char16_t x = FoldNameUnit(a.cFileName[i]), y = FoldNameUnit(b.cFileName[i]);
        if (x != y || x == 0)
            return x < y;
    }
}

} // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data) {
    DWORD error = 0;
    if (faults::TakeFailure(FileCall::FindFirstFile, error)) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    HostPath where;
    // On success where.host is the folder to read and where.name the pattern its entries are
    // matched against.
    if ((error = ResolvePath(pattern, where, true)) != ERROR_SUCCESS || where.isRoot) {
        SetLastError(where.isRoot ? ERROR_FILE_NOT_FOUND : error);
        return INVALID_HANDLE_VALUE;
    }
    DIR* dir = opendir(where.host.c_str());
    if (!dir) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* find = new FindObject;
    bool atRoot = where.host == RootFolder();
    while (dirent* entry = readdir(dir)) {
        std::string hostName = entry->d_name;
        bool dots = hostName == "." || hostName == "..";
        if (dots && atRoot)
            continue;
        std::u16string name = FromHostName(hostName);
        if (!MatchesPattern(name, where.name))
            continue;
        struct stat st;
        // stat follows links, so a dangling link, or an entry removed since readdir returned it,
        // is left out instead of failing the search.
        if (stat((where.host + "/" + hostName).c_str(), &st) != 0)
            continue;
        find->entries.push_back(Describe(name, st));
    }
    closedir(dir);
    if (find->entries.empty()) {
        // No handle refers to the object yet, so it is released directly.
        find->Release();
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // readdir promises no order; sorting makes the results repeatable.
    std::sort(find->entries.begin(), find->entries.end(), Before);
    *data = find->entries[find->next++];
    SetLastError(ERROR_SUCCESS);
    return platform::MakeHandle(find);
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* data) {
    auto find = platform::ReferenceHandleAs<FindObject>(handle);
    if (!find)
        return FALSE;
    // At the end the position stays put and the caller's record is not written, so further calls
    // keep reporting ERROR_NO_MORE_FILES.
    if (find->next >= find->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = find->entries[find->next++];
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    // The type check keeps a handle to some other kind of object from being closed through this
    // call.
    if (!platform::ReferenceHandleAs<FindObject>(handle))
        return FALSE;
    return CloseHandle(handle);
}
