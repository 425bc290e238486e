// The file-system functions of the print component: the frame's, each
// reporting a failure into the error object it is given (null: nothing is
// reported, the answer is the same). Paths hold at most 260 units.
#pragma once
#include <cstdint>

class CXError;

namespace print {

int32_t bDeleteFile(const char16_t* path, CXError* error);
// Clears the read-only attribute of a file that cannot be deleted for it.
int32_t bDeleteFileForce(const char16_t* path, CXError* error);
int32_t bPathExists(const char16_t* path, CXError* error);
int32_t bIsDirectory(const char16_t* path, CXError* error);
int32_t bGetFileAttributes(uint32_t* attributes, const char16_t* path, CXError* error);
int32_t bSetFileAttributes(const char16_t* path, uint32_t attributes, CXError* error);
// The folder and every missing one above it; 1 when it exists afterwards.
int32_t bCreateDirectoryPath(const char16_t* path, CXError* error);
// `buffer` holds 261 units.
int32_t bGetTempPath(char16_t* buffer, CXError* error);
int32_t bGetModuleDirectory(char16_t* buffer, CXError* error);
// The system makes the file (unique number 0).
int32_t bGetTempFileName(char16_t* out, const char16_t* folder, const char16_t* prefix, CXError* error);
// An absolute path: its length, the length needed when `out` is too small,
// or 0 for an empty path.
uint32_t nNormalizePath(const char16_t* path, uint32_t capacity, char16_t* out);

}  // namespace print
