/*
 * Cuts, joins and compares path texts, and copies, moves, deletes and lists files and folders
 * through the platform's wide-character calls. NormalisePath resolves a path that has neither a
 * colon nor a leading backslash against the folder of the running module, and the existence tests
 * go through it. Listing rests on FindFirst and FindNext, which keep the filter and the search
 * handle in a CXFindIterator; ForEachEntry adds recursion and a callback, and DeleteMatching is
 * built on that.
 */
#include "frame/files/file_system.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/text/code_page_conversion.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_time.h"
#include "platform/system/modules.h"

namespace frame {
namespace {

using Text = std::u16string;
constexpr uint32_t kMaxPath = kPathCapacity - 1;

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
// An empty path needs none: with a backslash added, a plain name would turn into one at the root.
bool NeedsBackslash(const char16_t* path, size_t length) { return length > 0 && path[length - 1] != u'\\'; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
Text Of(const char16_t* text) { return text ? Text(text) : Text(); }

// Writes all of the text or nothing. With capacity 4, three units fit beside the terminator.
bool Put(char16_t* out, uint32_t capacity, const Text& text) {
    if (text.size() + 1 > capacity)
        return false;
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = 0;
    return true;
}

// Length of the root: a drive ("X:") or a share ("\\server\share").
size_t RootLength(const Text& path) {
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == u':')
        return 2;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // In "\\srv\pub\a" the server ends at 5 and the share at 9, so the root is "\\srv\pub"
        // without the separator after it.
        size_t server = path.find_first_of(u"\\/", 2);
        if (server == Text::npos)
            return path.size();
        size_t share = path.find_first_of(u"\\/", server + 1);
        return share == Text::npos ? path.size() : share;
    }
    return 0;
}

// Removes every "\..\" with the component before it, then reduces "\.\".
void FoldDots(Text& path) {
    // In "\a\..\b" the match is at 2 and the component before it starts at 0; erasing 5 units
    // leaves "\b". The last backslash of the match is kept so that the neighbouring components
    // stay apart.
    for (size_t at; (at = path.find(u"\\..\\")) != Text::npos;) {
        size_t start = at == 0 ? 0 : path.rfind(u'\\', at - 1);
        if (start == Text::npos)
            start = 0;
        path.erase(start, at + 3 - start);
    }
    for (size_t at; (at = path.find(u"\\.\\")) != Text::npos;)
        path.erase(at, 2);
}

// Key for comparing only: case and accents are gone, and null gives the empty text.
Text UpperNoAccents(const char16_t* text) {
    CXString s(text ? text : u"");
    s.MakeUpper();
    s.RemoveAccents();
    return s.GetText();
}

Text WithoutOneBackslash(const char16_t* text) {
    Text t = Of(text);
    if (!t.empty() && t.back() == u'\\')
        t.pop_back();
    return t;
}

HANDLE OpenShared(const char16_t* path, uint32_t access, uint32_t creation) {
    return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, creation, FILE_FLAG_RANDOM_ACCESS,
                       nullptr);
}

} // namespace

// For a non-empty path the text was written exactly when the result is below capacity. Then it is
// the length without the terminator; otherwise it is a sufficient size with it, so a 10-unit path
// with a colon and capacity 8 give 11. An empty or null path gives 0.
uint32_t NormalisePath(const char16_t* path, uint32_t capacity, char16_t* out, uint32_t* length) {
    Text p = Of(path);
    if (p.empty()) {
        if (length)
            *length = 0;
        if (capacity)
            out[0] = 0;
        return 0;
    }
    // A path with a colon counts as complete and is copied as it is, dots included.
    if (p.find(u':') != Text::npos) {
        if (length)
            *length = uint32_t(p.size());
        return Put(out, capacity, p) ? uint32_t(p.size()) : uint32_t(p.size() + 1);
    }
    if (p[0] != u'\\') {
        char16_t folder[kPathCapacity];
        if (!bGetModuleDirectory(folder))
            folder[0] = 0;
        Text base = folder;
        // The 2 stands for the joining backslash and the terminator. The test comes before
        // FoldDots, so a path that folding would shorten enough is still refused.
        if (base.size() + p.size() + 2 > capacity)
            return uint32_t(base.size() + p.size() + 2);
        p = base + u"\\" + p;
    }
    FoldDots(p);
    if (length)
        *length = uint32_t(p.size());
    if (!Put(out, capacity, p))
        return uint32_t(p.size() + 1);
    return uint32_t(p.size());
}

int32_t FullPath(char16_t* out, uint32_t capacity, const char16_t* path, uint32_t* length) {
    char16_t normal[kPathCapacity];
    uint32_t n = NormalisePath(path, kPathCapacity, normal, nullptr);
    // The range tests come first because normal is unset when the path did not fit, and the length
    // test would read it.
    if (n == 0 || n > kMaxPath || n + 1 > capacity || std::char_traits<char16_t>::length(normal) != n)
        return 0;
    std::copy(normal, normal + n + 1, out);
    // Counts the terminator, unlike the length NormalisePath reports.
    if (length)
        *length = n + 1;
    return 1;
}

// "C:\a\b.txt" splits into "C:", "\a\", "b" and ".txt", which joined again give the path. Each
// output may be null, and path is copied first, so it may point into one of them.
void SplitPath(const char16_t* path, CXString* root, CXString* folder, CXString* name, CXString* extension) {
    Text p = Of(path);
    size_t rootEnd = RootLength(p);
    size_t lastSep = p.find_last_of(u"\\/");
    size_t folderEnd = lastSep == Text::npos || lastSep < rootEnd ? rootEnd : lastSep + 1;
    Text rest = p.substr(folderEnd);
    // The last dot decides, so "a.tar.gz" gives "a.tar" and ".gz"; without a dot, substr(0, npos)
    // takes the whole rest as the name.
    size_t dot = rest.rfind(u'.');
    if (root)
        root->Assign(p.substr(0, rootEnd).c_str());
    if (folder)
        folder->Assign(p.substr(rootEnd, folderEnd - rootEnd).c_str());
    if (name)
        name->Assign(rest.substr(0, dot).c_str());
    if (extension)
        extension->Assign(dot == Text::npos ? u"" : rest.substr(dot).c_str());
}

void SplitPathFolder(const char16_t* path, CXString* folder, CXString* name, CXString* extension) {
    CXString root, inner;
    SplitPath(path, &root, &inner, name, extension);
    if (folder) {
        folder->Assign(root.GetText());
        folder->Append(inner.GetText());
    }
}

void SplitPathFolderName(const char16_t* path, CXString* folder, CXString* fileName) {
    CXString name, extension;
    SplitPathFolder(path, folder, &name, &extension);
    if (fileName) {
        fileName->Assign(name.GetText());
        fileName->Append(extension.GetText());
    }
}

// The extension may come with or without its dot: "a", "b", "txt" and "a", "b", ".txt" both give
// "a\b.txt". A null or empty one adds no dot.
void MakePath(CXString& out, const char16_t* folder, const char16_t* name, const char16_t* extension) {
    out.Assign(folder ? folder : u"");
    AppendBackslash(out);
    out.Append(name ? name : u"");
    if (extension && *extension) {
        if (*extension != u'.')
            out.AppendChar(u'.');
        out.Append(extension);
    }
}

// Returns 1 also when nothing had to be added. On 0 the path is unchanged; that covers null, no
// terminator within capacity and no room for the extra backslash.
int32_t AppendBackslash(char16_t* path, uint32_t capacity) {
    if (!path)
        return 0;
    const char16_t* end = std::find(path, path + capacity, u'\0');
    size_t n = size_t(end - path);
    if (n == capacity)
        return 0;
    if (!NeedsBackslash(path, n))
        return 1;
    if (n + 2 > capacity)
        return 0;
    path[n] = u'\\';
    path[n + 1] = 0;
    return 1;
}

void AppendBackslash(CXString& path) {
    if (NeedsBackslash(path.GetText(), size_t(path.GetLength())))
        path.AppendChar(u'\\');
}

void StripTrailingSeparators(char16_t* path) {
    size_t n = std::char_traits<char16_t>::length(path);
    while (n > 0 && IsSeparator(path[n - 1]))
        path[--n] = 0;
}

void BackslashToSlash(char16_t* path) { std::replace(path, path + std::char_traits<char16_t>::length(path), u'\\', u'/'); }

void SlashToBackslash(char16_t* path) { std::replace(path, path + std::char_traits<char16_t>::length(path), u'/', u'\\'); }

void BackslashToSlash(CXString& path) {
    if (path.GetBuffer())
        BackslashToSlash(path.GetBuffer());
}

void SlashToBackslash(CXString& path) {
    if (path.GetBuffer())
        SlashToBackslash(path.GetBuffer());
}

// Points into path, so it lives as long as path does. For "C:a.txt" it skips the drive; after a
// final separator it is the empty text. path must not be null.
const char16_t* FileNamePart(const char16_t* path) {
    const char16_t* start = path;
    if (IsDriveLetter(path))
        start += 2;
    const char16_t* name = start;
    for (const char16_t* p = start; *p; ++p) {
        if (IsSeparator(*p))
            name = p + 1;
    }
    return name;
}

uint32_t SetExtension(char16_t* path, uint32_t capacity, const char16_t* extension) {
    Text p = path, ext = Of(extension);
    size_t nameStart = FileNamePart(path) - path;
    size_t dot = p.rfind(u'.');
    // A dot before nameStart belongs to a folder, as in "a.b\c", and must not be cut at.
    if (dot != Text::npos && dot >= nameStart) {
        // Keeps the old dot when the new extension brings none: "a.txt" with "bak" is cut to "a."
        // and with ".bak" to "a".
        p.resize(ext.rfind(u'.', 0) == 0 ? dot : dot + 1);
    } else {
        if (ext.rfind(u'.', 0) != 0) {
            if (p.size() + 1 >= capacity)
                return uint32_t(p.size() + 1 + ext.size() + 1);
            p += u'.';
        }
    }
    p += ext;
    if (capacity == 0)
        return uint32_t(p.size());
    if (p.size() >= capacity)
        p.resize(capacity - 1);
    Put(path, capacity, p);
    return uint32_t(p.size());
}

void RemoveExtension(char16_t* path) {
    char16_t* name = const_cast<char16_t*>(FileNamePart(path));
    char16_t* dot = nullptr;
    for (char16_t* p = name; *p; ++p) {
        if (*p == u'.')
            dot = p;
    }
    if (dot)
        *dot = 0;
}

// A null or empty name passes, so a caller that needs a name must test for that itself.
int32_t bIsValidFileName(const char16_t* name) {
    for (; name && *name; ++name) {
        if (std::char_traits<char16_t>::find(u"\\/:*?\"<>|", 9, *name))
            return 0;
    }
    return 1;
}

int32_t IsRelativePath(const char16_t* path) {
    Text p = Of(path);
    if (p.empty())
        return 1;
    return !(p.back() == u':' || IsSeparator(p[0]));
}

int32_t IsUncPath(const char16_t* path) {
    Text p = Of(path);
    return p.size() > 2 && p[0] == u'\\' && p[1] == u'\\' && p.find(u'\\', 2) != Text::npos;
}

int32_t IsDriveLetter(const char16_t* path) { return path && IsLetter(path[0]) && path[1] == u':'; }

int32_t IsHiddenName(const char16_t* name) { return name && name[0] == u'.'; }

int32_t ExpandShortNames(char16_t* out, uint32_t capacity, const char16_t* path) {
    Text p = Of(path);
    size_t rootEnd = RootLength(p);
    Text result = p.substr(0, rootEnd);
    for (char16_t& c : result)
        c = (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c;
    if (p.find(u'~') == Text::npos)
        return Put(out, capacity, result + p.substr(rootEnd));
    for (size_t at = rootEnd; at < p.size();) {
        size_t start = p.find_first_not_of(u"\\/", at);
        if (start == Text::npos)
            break;
        size_t end = p.find_first_of(u"\\/", start);
        // FindFirstFileW reports the long name of the last component alone, so the path is looked
        // up once per component, each time one component longer.
        Text sofar = result + u"\\" + p.substr(start, end == Text::npos ? Text::npos : end - start);
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW(sofar.c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            break;
        ::FindClose(find);
        result += u"\\";
        result += data.cFileName;
        at = end == Text::npos ? p.size() : end;
    }
    return Put(out, capacity, result);
}

// Walks the base upwards until it is a prefix of path and writes one "..\" per step. For
// "C:\a\b\f.txt" and base "C:\a\c" one step gives "..\b\f.txt"; for base "C:\a" no step gives
// ".\b\f.txt". Different roots return 0.
int32_t MakeRelativePath(CXString& out, const char16_t* path, const char16_t* base, int32_t strict) {
    if (!base || !*base) {
        out.Assign(path ? path : u"");
        return 1;
    }
    char16_t normal[kPathCapacity];
    Text upperBase = UpperNoAccents(base);
    // The closing backslash keeps base "C:\A" from matching "C:\AB\F" as a prefix.
    if (upperBase.empty() || upperBase.back() != u'\\')
        upperBase += u'\\';
    if (!FullPath(normal, kPathCapacity, UpperNoAccents(path).c_str(), nullptr))
        return 0;
    Text p = normal;
    if (!FullPath(normal, kPathCapacity, upperBase.c_str(), nullptr))
        return 0;
    Text b = normal;
    if (p.substr(0, RootLength(p)) != b.substr(0, RootLength(b)))
        return 0;
    // The original spelling of the path, after the common folder.
    Text original;
    if (!FullPath(normal, kPathCapacity, path, nullptr))
        return 0;
    original = normal;
    size_t steps = 0;
    while (p.compare(0, b.size(), b) != 0) {
        if (b.size() <= 1 || b.size() <= RootLength(b) + 1) {
            if (strict)
                return 0;
            b = b.substr(0, RootLength(b)) + u"\\";
            if (p.compare(0, b.size(), b) != 0)
                return 0;
            break;
        }
        size_t cut = b.rfind(u'\\', b.size() - 2);
        b.resize(cut + 1);
        ++steps;
    }
    Text result;
    for (size_t i = 0; i < steps; ++i)
        result += u"..\\";
    if (steps == 0)
        result = u".\\";
    // b.size() was found on the folded text and indexes the original one, so folding must keep the
    // number of units.
    result += original.substr(b.size());
    if (result.size() > kMaxPath)
        return 0;
    out.Assign(result.c_str());
    return 1;
}

// Reverses MakeRelativePath: "..\b\f.txt" on base "C:\a\c" gives "C:\a\b\f.txt". Text that does
// not start with a dot is copied and the base ignored.
int32_t MakeAbsolutePath(CXString& out, const char16_t* relative, const char16_t* base) {
    Text r = Of(relative), b = Of(base);
    if (r.empty() || r[0] != u'.') {
        out.Assign(r.c_str());
        return r.size() <= kMaxPath;
    }
    while (!b.empty() && IsSeparator(b.back()))
        b.pop_back();
    Text result;
    if (r.rfind(u".\\", 0) == 0) {
        result = b + r.substr(1);
    } else {
        while (r.rfind(u"..\\", 0) == 0) {
            size_t cut = b.find_last_of(u"\\/");
            b.resize(cut == Text::npos ? 0 : cut);
            r.erase(0, 3);
        }
        result = b + u"\\" + r;
    }
    if (result.size() > kMaxPath)
        return 0;
    out.Assign(result.c_str());
    return 1;
}

// out must hold kPathCapacity units. For a module at "\app.exe" the result is empty, and
// NormalisePath's joining backslash then makes the path start at the root.
int32_t bGetModuleDirectory(char16_t* out) {
    char16_t module[kPathCapacity];
    DWORD n = GetModuleFileNameW(nullptr, module, kPathCapacity);
    // GetModuleFileNameW fills the whole buffer when the name is cut, so a full count is a
    // failure.
    if (n == 0 || n >= kPathCapacity)
        return 0;
    Text m(module, n);
    size_t cut = m.find_last_of(u"\\/");
    m.resize(cut == Text::npos ? 0 : cut);
    while (!m.empty() && IsSeparator(m.back()))
        m.pop_back();
    return Put(out, kPathCapacity, m);
}

int32_t bGetTempPath(char16_t* out) {
    DWORD n = GetTempPathW(kPathCapacity, out);
    return n >= 1 && n <= kMaxPath;
}

int32_t SamePath(const char16_t* a, const char16_t* b) { return UpperNoAccents(a) == UpperNoAccents(b); }

int32_t SameFolder(const char16_t* a, const char16_t* b) {
    return UpperNoAccents(WithoutOneBackslash(a).c_str()) == UpperNoAccents(WithoutOneBackslash(b).c_str());
}

int32_t SameFolderExact(const char16_t* a, const char16_t* b) { return WithoutOneBackslash(a) == WithoutOneBackslash(b); }

// Positive when b is the later time: years 2001 and 2003 give 2. The loop walks seven 16-bit
// fields from year on, so they must stay adjacent and ordered from year down to milliseconds.
int32_t CompareFileTimes(const CXFileTimeFields& a, const CXFileTimeFields& b) {
    const uint16_t* x = &a.year;
    const uint16_t* y = &b.year;
    for (int i = 0; i < 7; ++i) {
        if (x[i] != y[i])
            return int32_t(y[i]) - int32_t(x[i]);
    }
    return 0;
}

int32_t DeleteFile(const char16_t* path) { return DeleteFileW(path); }

int32_t DeleteFileForce(const char16_t* path) {
    if (DeleteFileW(path))
        return 1;
    if (GetLastError() != ERROR_ACCESS_DENIED)
        return 0;
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !SetFileAttributesW(path, attributes & ~FILE_ATTRIBUTE_READONLY))
        return 0;
    return DeleteFileW(path);
}

// The destination comes first here, the reverse of MoveFileW's order.
int32_t MoveFile(const char16_t* destination, const char16_t* source) { return MoveFileW(source, destination); }

int32_t CopyFile(const char16_t* destination, const char16_t* source) { return CopyFileW(source, destination, FALSE); }

int32_t MoveFileReplace(const char16_t* destination, const char16_t* source) {
    // Must come before the delete, which would otherwise remove the source itself.
    if (SamePath(destination, source))
        return 1;
    // MoveFileW does not replace an existing file. The result is not tested, since having no old
    // destination is normal and one that stays makes the move fail.
    DeleteFileW(destination);
    return MoveFile(destination, source);
}

int32_t AppendFile(const char16_t* destination, const char16_t* source) {
    HANDLE in = OpenShared(source, GENERIC_READ, OPEN_ALWAYS);
    if (in == INVALID_HANDLE_VALUE)
        return 0;
    HANDLE out = OpenShared(destination, GENERIC_WRITE, OPEN_ALWAYS);
    if (out == INVALID_HANDLE_VALUE) {
        CloseHandle(in);
        return 0;
    }
    LONG high = 0;
    DWORD low = SetFilePointer(out, 0, &high, FILE_END);
    uint64_t size = uint64_t(uint32_t(high)) << 32 | low;
    std::string block(CXOsFile::kCopyBytes, '\0');
    int32_t ok = 1;
    for (;;) {
        DWORD got = 0, put = 0;
        if (!ReadFile(in, block.data(), DWORD(block.size()), &got, nullptr)) {
            ok = 0;
            break;
        }
        if (got && (!WriteFile(out, block.data(), got, &put, nullptr) || put != got)) {
            // Saved because the calls that cut the destination back to its old size can change the
            // last error.
            DWORD error = GetLastError();
            high = LONG(size >> 32);
            SetFilePointer(out, LONG(uint32_t(size)), &high, FILE_BEGIN);
            SetEndOfFile(out);
            SetLastError(error);
            ok = 0;
            break;
        }
        // A short read marks the end. A source of exactly two blocks takes a third read of 0
        // bytes.
        if (got < block.size())
            break;
    }
    CloseHandle(in);
    CloseHandle(out);
    return ok;
}

int32_t ExtractFileRange(const char16_t* destination, const char16_t* source, uint64_t offset, uint64_t count) {
    CXOsFile* file = new CXOsFile;
    file->AddRef();
    int32_t ok = file->Open(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS,
                            FILE_FLAG_RANDOM_ACCESS, nullptr) &&
                 file->SaveRangeAs(destination, offset, count);
    file->Release();
    return ok;
}

int64_t GetFileSizeByPath(const char16_t* path) {
    HANDLE h = OpenShared(path, GENERIC_READ, OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    DWORD high = 0;
    DWORD low = GetFileSize(h, &high);
    CloseHandle(h);
    return int64_t(uint64_t(high) << 32 | low);
}

// On a missing file *attributes receives INVALID_FILE_ATTRIBUTES; a path that cannot be normalised
// leaves it untouched. Callers go by the return value.
int32_t bGetFileAttributes(uint32_t* attributes, const char16_t* path) {
    char16_t normal[kPathCapacity];
    uint32_t n = NormalisePath(path, kPathCapacity, normal, nullptr);
    if (n == 0 || n > kMaxPath)
        return 0;
    DWORD value = GetFileAttributesW(normal);
    if (attributes)
        *attributes = value;
    return value != INVALID_FILE_ATTRIBUTES;
}

int32_t SetFileAttributesOf(const char16_t* path, uint32_t attributes) { return SetFileAttributesW(path, attributes); }

int32_t bPathExists(const char16_t* path) { return bGetFileAttributes(nullptr, path); }

int32_t bIsExistingFile(const char16_t* path) {
    uint32_t attributes = 0;
    return bGetFileAttributes(&attributes, path) && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int32_t bIsDirectory(const char16_t* path) {
    uint32_t attributes = 0;
    return bGetFileAttributes(&attributes, path) && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// For "C:\a\b" it makes "C:\a" in the loop and "C:\a\b" after it. Folders made before a failure
// stay, and failedFolder, if given, needs kPathCapacity units and receives the one that failed.
int32_t CreateFolderTree(const char16_t* path, char16_t* failedFolder) {
    Text p = Of(path).substr(0, kMaxPath);
    while (!p.empty() && IsSeparator(p.back()))
        p.pop_back();
    auto fail = [failedFolder](const Text& folder) {
        if (failedFolder)
            Put(failedFolder, kPathCapacity, folder);
        return 0;
    };
    if (p.empty())
        return fail(p);
    if (p.find(u'\\') != Text::npos) {
        size_t from = 1;
        if (IsDriveLetter(p.c_str()))
            from = 3;
        else if (p.rfind(u"\\\\", 0) == 0) {
            // A network name needs a server and a share.
            if (p.find(u'\\', 2) == Text::npos)
                return fail(p);
            // Starts behind the share, which cannot be created as a folder: in "\\srv\pub\x\y" the
            // first part made is "\\srv\pub\x".
            from = RootLength(p) + 1;
        }
        for (size_t at = p.find(u'\\', from); at != Text::npos; at = p.find(u'\\', at + 1)) {
            Text part = p.substr(0, at);
            if (!bIsDirectory(part.c_str()) && !CreateDirectoryW(part.c_str(), nullptr))
                return fail(part);
        }
    }
    if (CreateDirectoryW(p.c_str(), nullptr))
        return 1;
    // An existing folder is success, an existing file of that name is not. The error is read
    // before bIsDirectory can change it.
    if (GetLastError() == ERROR_ALREADY_EXISTS && bIsDirectory(p.c_str()))
        return 1;
    return fail(p);
}

int32_t RemoveFolder(const char16_t* path) { return RemoveDirectoryW(path); }

int32_t RemoveFolderTree(const char16_t* path) { return DeleteFolderContent(path) && RemoveDirectoryW(path); }

// Recurses depth first and stops at the first entry that cannot be deleted; what went before stays
// deleted.
int32_t DeleteFolderContent(const char16_t* path) {
    Text folder = Of(path);
    // An empty path is refused here because the backslash added below would make it the root.
    if (folder.empty() || !bPathExists(path))
        return 0;
    if (folder.back() != u'\\')
        folder += u'\\';
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + u"*.*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return 1;
    int32_t ok = 1;
    do {
        Text name = data.cFileName;
        if (name == u"." || name == u"..")
            continue;
        Text entry = folder + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = DeleteFolderContent(entry.c_str()) && RemoveDirectoryW(entry.c_str());
        else
            ok = DeleteFileW(entry.c_str());
    } while (ok && FindNextFileW(find, &data));
    ::FindClose(find);
    return ok;
}

int32_t RemoveFolderFiles(const char16_t* path) {
    Text folder = Of(path) + u"\\";
    // This pass also deletes read-only files, through DeleteFileForce, where DeleteFolderContent
    // alone would stop. Its result is ignored, as RemoveFolderTree reports whether the rest could
    // be removed.
    DeleteMatching(folder.c_str(), u"*.*", 1);
    return RemoveFolderTree(path);
}

namespace {

int32_t DeleteOne(const char16_t* path, void*) { return DeleteFileForce(path); }

struct CodePageCallback {
    EntryCallbackA callback;
    void* context;
};

// The converted text is freed on return, so the callback must copy what it keeps. A path that
// cannot be converted returns 0 and so ends the whole listing.
int32_t PassInCodePage(const char16_t* path, void* context) {
    const auto* target = static_cast<const CodePageCallback*>(context);
    char* text = nullptr;
    if (!bWideToMultiByteCP(path, -1, &text, nullptr, kCodePage1252))
        return 0;
    int32_t result = target->callback(text, target->context);
    FreeText(text);
    return result;
}

} // namespace

int32_t DeleteMatching(const char16_t* folder, const char16_t* pattern, int32_t recurse) {
    return ForEachEntry(folder, pattern, DeleteOne, nullptr, 0, recurse);
}

// Handles this folder's matches first, then descends into the subfolders, whatever the pattern.
// folder must end in a separator, as names are appended directly. A callback returning 0 ends the
// listing at all levels with 0; finding no match still returns 1.
int32_t ForEachEntry(const char16_t* folder, const char16_t* pattern, EntryCallback callback, void* context,
                     int32_t includeFolders, int32_t recurse) {
    Text base = Of(folder);
    CXFindIterator it;
    if (FindFirst((base + Of(pattern)).c_str(), it, 0, includeFolders ? 0 : FILE_ATTRIBUTE_DIRECTORY)) {
        do {
            if (!callback((base + it.name).c_str(), context)) {
                // Needed only on an early exit; FindNext closes the search itself when it runs
                // out.
                FindClose(it);
                return 0;
            }
        } while (FindNext(it));
    }
    if (!recurse)
        return 1;
    CXFindIterator sub;
    if (!FindFirst((base + u"*").c_str(), sub, FILE_ATTRIBUTE_DIRECTORY, 0))
        return 1;
    do {
        if (!ForEachEntry((base + sub.name + u"\\").c_str(), pattern, callback, context, includeFolders, 1)) {
            FindClose(sub);
            return 0;
        }
    } while (FindNext(sub));
    return 1;
}

int32_t ForEachEntry(const char16_t* folder, const char16_t* pattern, EntryCallbackA callback, void* context,
                     int32_t includeFolders, int32_t recurse) {
    CodePageCallback target{callback, context};
    return ForEachEntry(folder, pattern, PassInCodePage, &target, includeFolders, recurse);
}

int32_t MakeTempFile(char16_t* out, const char16_t* prefix) {
    char16_t folder[kPathCapacity];
    if (!bGetTempPath(folder))
        return 0;
    if (!bIsDirectory(folder) && !CreateFolderTree(folder))
        return 0;
    // Passing 0 makes the platform choose a free name and create the empty file, which the caller
    // has to delete. out needs room for MAX_PATH units.
    return GetTempFileNameW(folder, prefix, 0, out) != 0;
}

int32_t GetDiskFreeSpace(const char16_t* path, uint64_t* total, uint64_t* free) {
    // Cleared first so that early returns leave 0 rather than old values.
    if (total)
        *total = 0;
    if (free)
        *free = 0;
    Text query;
    const char16_t* folder = nullptr;
    if (path) {
        Text p = path;
        // The root alone is asked: "C:\a\b" becomes "C:\", and a path without a drive or share
        // becomes "\".
        query = p.substr(0, RootLength(p)) + u"\\";
        folder = query.c_str();
    }
    HMODULE coredll = LoadLibraryW(u"coredll.DLL");
    if (!coredll)
        return 0;
    using FreeSpaceFn = BOOL (*)(LPCWSTR, ULONGLONG*, ULONGLONG*, ULONGLONG*);
    // Looked up at run time, so a platform without this call gives 0 instead of a load failure.
    auto fn = platform::modules::EntryPoint<FreeSpaceFn>(coredll, "GetDiskFreeSpaceExW");
    if (!fn) {
        FreeLibrary(coredll);
        return 0;
    }
    ULONGLONG available = 0, size = 0;
    BOOL ok = fn(folder, &available, &size, nullptr);
    FreeLibrary(coredll);
    if (total)
        *total = size;
    if (free)
        *free = available;
    return ok;
}

int32_t GetDiskFree(const char16_t* path, uint64_t* free) { return GetDiskFreeSpace(path, nullptr, free); }

int32_t LocalTimeToFileTime(const CXFileTimeFields& local, FILETIME& fileTime) {
    // The 0 is the day of the week, which SystemTimeToFileTime ignores.
    SYSTEMTIME t{local.year, local.month, 0, local.day, local.hour, local.minute, local.second, local.milliseconds};
    FILETIME localTime;
    return SystemTimeToFileTime(&t, &localTime) && LocalFileTimeToFileTime(&localTime, &fileTime);
}

int32_t FileTimeToLocalTime(const FILETIME& fileTime, CXFileTimeFields& local) {
    FILETIME localTime;
    SYSTEMTIME t;
    if (!FileTimeToLocalFileTime(&fileTime, &localTime) || !FileTimeToSystemTime(&localTime, &t))
        return 0;
    local = CXFileTimeFields{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
    return 1;
}

namespace {

// All required bits must be set and no excluded bit. Dropping "." and ".." keeps ForEachEntry's
// recursion from running in circles.
bool Passes(const WIN32_FIND_DATAW& data, uint32_t required, uint32_t excluded) {
    Text name = data.cFileName;
    return name != u"." && name != u".." && (data.dwFileAttributes & required) == required &&
           !(data.dwFileAttributes & excluded);
}

void Take(CXFindIterator& it, const WIN32_FIND_DATAW& data) {
    std::copy(data.cFileName, data.cFileName + kPathCapacity - 1, it.name);
    it.name[kPathCapacity - 1] = 0;
    it.attributes = data.dwFileAttributes;
    it.sizeHigh = data.nFileSizeHigh;
    it.sizeLow = data.nFileSizeLow;
}

} // namespace

// The filter is stored for FindNext. If the first entry does not pass, the search goes on there;
// on 0 no handle stays open.
int32_t FindFirst(const char16_t* pattern, CXFindIterator& it, uint32_t required, uint32_t excluded) {
    it.required = required;
    it.excluded = excluded;
    WIN32_FIND_DATAW data;
    it.find = FindFirstFileW(pattern, &data);
    if (it.find == INVALID_HANDLE_VALUE)
        return 0;
    if (Passes(data, required, excluded)) {
        Take(it, data);
        return 1;
    }
    return FindNext(it);
}

int32_t FindNext(CXFindIterator& it) {
    if (it.find == INVALID_HANDLE_VALUE)
        return 0;
    WIN32_FIND_DATAW data;
    while (FindNextFileW(it.find, &data)) {
        if (Passes(data, it.required, it.excluded)) {
            Take(it, data);
            return 1;
        }
    }
    FindClose(it);
    return 0;
}

// Closing twice is allowed: the handle is reset, and the second call returns 1.
int32_t FindClose(CXFindIterator& it) {
    if (it.find == INVALID_HANDLE_VALUE)
        return 1;
    BOOL ok = ::FindClose(it.find);
    it.find = INVALID_HANDLE_VALUE;
    return ok;
}

} // namespace frame
