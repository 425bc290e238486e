// File system services over the device's file calls: paths (at most 260
// UTF-16 units, "\" and, where said, "/" separating), folders, copies,
// folder walks, temporary files, times and free space. Results are 1 or 0
// (or a length, or -1 for sizes); the system's last error stays as it was set.
#pragma once
#include <cstdint>

#include "frame/files/os_file.h"
#include "platform/files/file_api.h"

class CXString;

namespace frame {

constexpr uint32_t kPathCapacity = 261;

// Paths and names.
uint32_t NormalisePath(const char16_t* path, uint32_t capacity, char16_t* out, uint32_t* length);
int32_t FullPath(char16_t* out, uint32_t capacity, const char16_t* path, uint32_t* length);
void SplitPath(const char16_t* path, CXString* root, CXString* folder, CXString* name, CXString* extension);
void SplitPathFolder(const char16_t* path, CXString* folder, CXString* name, CXString* extension);
void SplitPathFolderName(const char16_t* path, CXString* folder, CXString* fileName);
void MakePath(CXString& out, const char16_t* folder, const char16_t* name, const char16_t* extension);
// Appends a backslash unless the path is empty or already ends with one;
// 0, with the path unchanged, when the buffer of `capacity` units has no
// room for it or holds no terminator.
int32_t AppendBackslash(char16_t* path, uint32_t capacity);
void AppendBackslash(CXString& path);
void StripTrailingSeparators(char16_t* path);
void BackslashToSlash(char16_t* path);
void BackslashToSlash(CXString& path);
void SlashToBackslash(char16_t* path);
void SlashToBackslash(CXString& path);
const char16_t* FileNamePart(const char16_t* path);
uint32_t SetExtension(char16_t* path, uint32_t capacity, const char16_t* extension);
void RemoveExtension(char16_t* path);
int32_t bIsValidFileName(const char16_t* name);
int32_t IsRelativePath(const char16_t* path);
int32_t IsUncPath(const char16_t* path);
int32_t IsDriveLetter(const char16_t* path);
int32_t IsHiddenName(const char16_t* name);
// The root in upper case, then each component as the folder listing spells
// it; a path without "~" is copied. Stops at the first component not found.
int32_t ExpandShortNames(char16_t* out, uint32_t capacity, const char16_t* path);
int32_t MakeRelativePath(CXString& out, const char16_t* path, const char16_t* base, int32_t strict);
int32_t MakeAbsolutePath(CXString& out, const char16_t* relative, const char16_t* base);
int32_t bGetModuleDirectory(char16_t* out);
int32_t bGetTempPath(char16_t* out);

// Comparisons.
int32_t SamePath(const char16_t* a, const char16_t* b);
int32_t SameFolder(const char16_t* a, const char16_t* b);
int32_t SameFolderExact(const char16_t* a, const char16_t* b);
int32_t CompareFileTimes(const CXFileTimeFields& a, const CXFileTimeFields& b);

// Files and folders.
int32_t DeleteFile(const char16_t* path);
int32_t DeleteFileForce(const char16_t* path);
int32_t MoveFile(const char16_t* destination, const char16_t* source);
int32_t CopyFile(const char16_t* destination, const char16_t* source);
int32_t MoveFileReplace(const char16_t* destination, const char16_t* source);
int32_t AppendFile(const char16_t* destination, const char16_t* source);
int32_t ExtractFileRange(const char16_t* destination, const char16_t* source, uint64_t offset, uint64_t count);
int64_t GetFileSizeByPath(const char16_t* path);
int32_t bGetFileAttributes(uint32_t* attributes, const char16_t* path);
int32_t SetFileAttributesOf(const char16_t* path, uint32_t attributes);
int32_t bPathExists(const char16_t* path);
int32_t bIsExistingFile(const char16_t* path);
int32_t bIsDirectory(const char16_t* path);
// On failure `failedFolder` (kPathCapacity units, may be null) names the
// folder that could not be made.
int32_t CreateFolderTree(const char16_t* path, char16_t* failedFolder = nullptr);
int32_t RemoveFolder(const char16_t* path);
int32_t RemoveFolderTree(const char16_t* path);
int32_t DeleteFolderContent(const char16_t* path);
int32_t RemoveFolderFiles(const char16_t* path);
int32_t DeleteMatching(const char16_t* folder, const char16_t* pattern, int32_t recurse);
using EntryCallback = int32_t (*)(const char16_t* path, void* context);
int32_t ForEachEntry(const char16_t* folder, const char16_t* pattern, EntryCallback callback, void* context,
                     int32_t includeFolders, int32_t recurse);
// The same walk, each path handed over in code page 1252; a path that cannot
// be converted stops it with 0.
using EntryCallbackA = int32_t (*)(const char* path, void* context);
int32_t ForEachEntry(const char16_t* folder, const char16_t* pattern, EntryCallbackA callback, void* context,
                     int32_t includeFolders, int32_t recurse);
int32_t MakeTempFile(char16_t* out, const char16_t* prefix);
int32_t GetDiskFreeSpace(const char16_t* path, uint64_t* total, uint64_t* free);
int32_t GetDiskFree(const char16_t* path, uint64_t* free);
int32_t LocalTimeToFileTime(const CXFileTimeFields& local, FILETIME& fileTime);
int32_t FileTimeToLocalTime(const FILETIME& fileTime, CXFileTimeFields& local);

// Folder iteration over the entries that carry every required attribute
// and no excluded one ("." and ".." never pass).
struct CXFindIterator {
    HANDLE find = INVALID_HANDLE_VALUE;
    uint32_t required = 0;
    uint32_t excluded = 0;
    char16_t name[kPathCapacity] = {};
    uint32_t attributes = 0;
    uint32_t sizeHigh = 0;
    uint32_t sizeLow = 0;
};
int32_t FindFirst(const char16_t* pattern, CXFindIterator& iterator, uint32_t required, uint32_t excluded);
int32_t FindNext(CXFindIterator& iterator);
int32_t FindClose(CXFindIterator& iterator);

} // namespace frame
