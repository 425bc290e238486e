// CE paths to host paths under the root folder (RAZORA_ROOT).
#pragma once
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "platform/win_types.h"

namespace platform::files {

struct HostPath {
    std::string host;        // the host path (the root itself for "\")
    std::u16string name;     // last component: the stored name when it exists
    bool exists = false;     // the last component exists (st is then filled)
    bool isRoot = false;
    bool trailingSeparator = false;
    struct stat st {};
};

// The host root folder, made when missing.
std::string RootFolder();

// Resolves a CE path: every folder before the last component must exist
// (ERROR_PATH_NOT_FOUND otherwise), each name is found whatever its case.
// With `pattern` the last component may hold * and ? and is not looked
// up: host is then its folder and name the pattern.
// Answers ERROR_SUCCESS or the Windows error.
DWORD ResolvePath(LPCWSTR path, HostPath& out, bool pattern = false);

std::string ToHostName(std::u16string_view name);
std::u16string FromHostName(std::string_view name);
// Names compare as the device's file system does: ignoring case.
bool SameName(std::u16string_view a, std::u16string_view b);
char16_t FoldNameUnit(char16_t unit);

// The Windows error for a host errno.
DWORD ErrorFromErrno(int error);

} // namespace platform::files
