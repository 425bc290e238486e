// The temporary folder and temporary file names.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"
#include "platform/files/file_api.h"

namespace {

constexpr char16_t kTempFolder[] = u"\\Temp\\";

// Shared by all threads; the atomic increment gives concurrent callers different counts.
std::atomic<uint32_t> gNextUnique{1};

// Joins folder, at most three units of the prefix, the number in hex and ".TMP": "\Temp", "abcd"
// and 31 give "\Temp\abc1F.TMP". A null prefix adds nothing.
std::u16string TempName(LPCWSTR folder, LPCWSTR prefix, UINT unique) {
    std::u16string name = folder;
    if (!name.empty() && name.back() != u'\\' && name.back() != u'/')
        name += u'\\';
    for (int i = 0; prefix && i < 3 && prefix[i]; ++i)
        name += prefix[i];
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", unique);
    for (const char* p = hex; *p; ++p)
        name += char16_t(*p);
    return name + u".TMP";
}

} // namespace

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
    // Length without the terminator, 6 here. A size of 6 is too small and returns 7, the size
    // needed; a size of 7 gets the path and returns 6.
    constexpr DWORD length = sizeof(kTempFolder) / sizeof(char16_t) - 1;
    platform::files::HostPath folder;
    // Creates the folder on demand. A failure here does not change the result, which is the path
    // alone.
    if (platform::files::ResolvePath(kTempFolder, folder) == ERROR_SUCCESS && !folder.exists)
        mkdir(folder.host.c_str(), 0777);
    if (size <= length)
        return length + 1;
    std::copy_n(kTempFolder, length + 1, buffer);
    return length;
}

UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR out) {
    if (!folder || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD attributes = GetFileAttributesW(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    auto put = [&](const std::u16string& name) {
        // Leaves room for the terminator, so the longest name accepted has MAX_PATH - 1 units.
        if (name.size() >= MAX_PATH)
            return false;
        std::copy_n(name.c_str(), name.size() + 1, out);
        return true;
    };
    // A number from the caller only forms a name; no file is created or looked for. The low 16
    // bits count: 0x12345 gives "2345".
    if (unique != 0) {
        if (!put(TempName(folder, prefix, unique & 0xFFFF))) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        return unique & 0xFFFF;
    }
    for (uint32_t tries = 0; tries < 0xFFFF; ++tries) {
        uint32_t number = gNextUnique.fetch_add(1) & 0xFFFF;
        // Zero is skipped because a return of 0 means failure.
        if (number == 0)
            continue;
        std::u16string name = TempName(folder, prefix, number);
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        // CREATE_NEW tests for the name and claims it in one step, so two callers cannot get the
        // same file. The empty file stays behind after the handle is closed.
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            put(name);
            SetLastError(ERROR_SUCCESS);
            return number;
        }
        // Only a name already taken is worth another number; other failures end the search with
        // the error CreateFileW set.
        if (GetLastError() != ERROR_FILE_EXISTS)
            return 0;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}
