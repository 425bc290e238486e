/*
 * Opens a stdio stream by CE path: the mode is reduced to its host form, the path is resolved
 * under the root, and fopen does the rest.
 */
#include "platform/files/c_stdio.h"

#include <cerrno>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/ce_path.h"

namespace {

// The host's mode for a C library mode, or empty when it is not one.
std::string HostMode(const char16_t* mode) {
    if (!mode || (mode[0] != u'r' && mode[0] != u'w' && mode[0] != u'a')) return {};
    std::string host(1, char(mode[0]));
    bool update = false;
    // The letters b and t are dropped wherever they stand, so "rb+" and "r+b" both become "r+".
    for (const char16_t* m = mode + 1; *m; ++m) {
        if (*m == u'+')
            update = true;
        else if (*m != u'b' && *m != u't')
            return {};
    }
    if (update) host += '+';
    return host;
}

}  // namespace

FILE* _wfopen(const char16_t* path, const char16_t* mode) {
    std::string host = HostMode(mode);
    if (!path || !*path || host.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    platform::files::HostPath target;
    if (DWORD error = platform::files::ResolvePath(path, target); error != ERROR_SUCCESS) {
        SetLastError(error);
        return nullptr;
    }
    // A missing last component still resolves, so "w" can create it, while "r" fails here with
    // ENOENT and ERROR_FILE_NOT_FOUND.
    FILE* file = std::fopen(target.host.c_str(), host.c_str());
    if (!file) SetLastError(platform::files::ErrorFromErrno(errno));
    return file;
}
