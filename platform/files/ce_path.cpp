/*
 * Turns CE paths into host paths below one root folder and host errors into Windows ones.
 * ResolvePath splits and folds the path as text, checks the names, then walks down from the root,
 * matching each part against the stored names whatever their case. Names cross between UTF-16 and
 * UTF-8 on the way, and nothing is cached, so each call sees the disk as it is then.
 */
#include "platform/files/ce_path.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/text/char_case.h"
#include "platform/text/utf8_codec.h"

namespace platform::files {
namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsBadNameUnit(char16_t c, bool pattern) {
    if (c < 32)
        return true;
    switch (c) {
    case u'<': case u'>': case u':': case u'"': case u'|':
        return true;
    case u'*': case u'?':
        return !pattern;
    default:
        return false;
    }
}

// Makes each prefix in turn: "/a/b" gives "/a", then "/a/b". Results are ignored because a prefix
// that already exists is no obstacle.
void MakeFolders(const std::string& path) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/')
            mkdir(path.substr(0, at).c_str(), 0777);
    }
}

// The stored name in `folder` matching `name`, exact first, else any case.
bool FindEntry(const std::string& folder, std::u16string_view name, std::string& hostName) {
    std::string exact = ToHostName(name);
    struct stat st;
    // lstat does not follow links, so a link with a missing target still counts as a stored name.
    if (lstat((folder + "/" + exact).c_str(), &st) == 0) {
        hostName = exact;
        return true;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    // When stored names differ only by case and none matches exactly, the first one readdir
    // delivers wins.
    while (dirent* entry = readdir(dir)) {
        if (SameName(FromHostName(entry->d_name), name)) {
            hostName = entry->d_name;
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

std::string RootFolder() {
    const char* root = std::getenv("RAZORA_ROOT");
    std::string folder = root && *root ? root : std::string(P_tmpdir) + "/razora-root";
    // Callers append "/" and a name, so trailing slashes go; a root of "/" alone is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st;
    if (stat(folder.c_str(), &st) != 0)
        MakeFolders(folder);
    return folder;
}

std::string ToHostName(std::u16string_view name) {
    // Three bytes per unit is the most UTF-8 needs: a surrogate pair takes four bytes for its two
    // units.
    std::string out(name.size() * 3, '\0');
    BoundedSink<char> sink{out.data(), out.size()};
    EncodeUtf8(name.data(), name.size(), false, sink);
    out.resize(sink.count);
    return out;
}

std::u16string FromHostName(std::string_view name) {
    // Decoding never gives more units than there were bytes, so this size is enough before the
    // trim.
    std::u16string out(name.size(), u'\0');
    BoundedSink<char16_t> sink{out.data(), out.size()};
    DecodeUtf8(reinterpret_cast<const uint8_t*>(name.data()), name.size(), false, sink);
    out.resize(sink.count);
    return out;
}

char16_t FoldNameUnit(char16_t c) { return UpperChar16(c); }

bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldNameUnit(a[i]) != FoldNameUnit(b[i]))
            return false;
    }
    return true;
}

DWORD ErrorFromErrno(int error) {
    switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case EMFILE: case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    default: return ERROR_ACCESS_DENIED;
    }
}

DWORD ResolvePath(LPCWSTR path, HostPath& out, bool pattern) {
    out = HostPath{};
    if (!path || !*path)
        return ERROR_PATH_NOT_FOUND;
    std::vector<std::u16string> parts;
    std::u16string part;
    const char16_t* p = path;
    // The terminator ends a part just as a separator does, so the last name is stored before the
    // loop stops. "\a\.\b\..\c" leaves "a" and "c".
    for (;; ++p) {
        if (*p && !IsSeparator(*p)) {
            part += *p;
            continue;
        }
        if (part == u"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != u".") {
            parts.push_back(part);
        }
        part.clear();
        if (!*p)
            break;
    }
    // Here p stands on the terminator, and the empty path was refused above, so p[-1] is a real
    // unit.
    out.trailingSeparator = IsSeparator(p[-1]);
    // Names are checked after folding, so one removed by a later ".." is not looked at. Wildcards
    // pass only in the last part of a pattern.
    for (size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        for (char16_t c : parts[i]) {
            if (IsBadNameUnit(c, pattern && last))
                return ERROR_INVALID_NAME;
        }
    }
    out.host = RootFolder();
    if (parts.empty()) {
        out.isRoot = true;
        out.exists = stat(out.host.c_str(), &out.st) == 0;
        return ERROR_SUCCESS;
    }
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string hostName;
        if (!FindEntry(out.host, parts[i], hostName))
            return ERROR_PATH_NOT_FOUND;
        out.host += "/" + hostName;
        struct stat st;
        // stat follows links, so a link to a folder serves as a folder.
        if (stat(out.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return ERROR_PATH_NOT_FOUND;
    }
    const std::u16string& name = parts.back();
    if (pattern) {
        out.name = name;
        return ERROR_SUCCESS;
    }
    std::string hostName;
    if (FindEntry(out.host, name, hostName)) {
        out.host += "/" + hostName;
        out.name = FromHostName(hostName);
        out.exists = stat(out.host.c_str(), &out.st) == 0;
        return ERROR_SUCCESS;
    }
    // A free name is still a success, with exists false, so that callers can create the file under
    // the name as given.
    out.host += "/" + ToHostName(name);
    out.name = name;
    return ERROR_SUCCESS;
}

} // namespace platform::files
