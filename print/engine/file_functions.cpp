/*
 * Wraps file calls so that the caller gets 1 or 0 and, if it passed an error object, a report of
 * what failed. The reporting functions first clear that object, then make the call, and on failure
 * hand the system error to Fail. The path tests rest on bGetFileAttributes, and bDeleteFileForce
 * also uses bSetFileAttributes and bDeleteFile, so the report is the one made by the step that
 * failed.
 */
#include "print/engine/file_functions.h"

#include "frame/errors/xerror.h"
#include "frame/files/file_system.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "print/engine/file_error_report.h"

namespace print {
namespace {

enum Message : uint32_t {
    kDeleteFailed = 28123,
    kCreateFolderFailed = 28126,
    kAttributesFailed = 28130,
    kTempFolderFailed = 28133,
    kTempFileFailed = 28134,
    kProgramFolderFailed = 28307,
};

// The report of a failed call with its system error; the item names `item`
// when given. Answers 0.
template <typename... Args>
int32_t Fail(CXError* error, uint32_t code, uint32_t message, const char16_t* item, Args... inserts) {
    // The inserts fill the message's places in order, apart from the item, which is why callers
    // often pass the same path twice.
    if (error) ReportFileError(*error, {message, code, item, nullptr}, frame::MessageInserts(inserts...));
    return 0;
}

}  // namespace

int32_t bDeleteFile(const char16_t* path, CXError* error) {
    ClearFileError(error);
    if (frame::DeleteFile(path)) return 1;
    return Fail(error, GetLastError(), kDeleteFailed, path, path);
}

int32_t bDeleteFileForce(const char16_t* path, CXError* error) {
    ClearFileError(error);
    if (frame::DeleteFile(path)) return 1;
    // Only a denied access can come from the read-only attribute; other failures are reported
    // straight away.
    if (GetLastError() != ERROR_ACCESS_DENIED) return Fail(error, GetLastError(), kDeleteFailed, path, path);
    uint32_t attributes = 0;
    if (!bGetFileAttributes(&attributes, path, error)) return 0;
    // Only the read-only bit is dropped: attributes 0x21 are written back as 0x20.
    if (!bSetFileAttributes(path, attributes & ~uint32_t(FILE_ATTRIBUTE_READONLY), error)) return 0;
    return bDeleteFile(path, error);
}

int32_t bPathExists(const char16_t* path, CXError* error) { return bGetFileAttributes(nullptr, path, error); }

int32_t bIsDirectory(const char16_t* path, CXError* error) {
    uint32_t attributes = 0;
    // An existing file answers 0 with the error object left clear, while a path that cannot be
    // read answers 0 with a report.
    return bGetFileAttributes(&attributes, path, error) && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int32_t bGetFileAttributes(uint32_t* attributes, const char16_t* path, CXError* error) {
    ClearFileError(error);
    uint32_t value = INVALID_FILE_ATTRIBUTES;
    const int32_t found = frame::bGetFileAttributes(&value, path);
    // The caller's word is written on failure as well, so the answer must be checked before it is
    // used.
    if (attributes) *attributes = value;
    if (found) return 1;
    // The code is kept before the path is normalised, as that may change the last error.
    const uint32_t code = GetLastError();
    char16_t normal[frame::kPathCapacity] = {};
    nNormalizePath(path, frame::kPathCapacity, normal);
    return Fail(error, code, kAttributesFailed, normal, value, normal);
}

int32_t bSetFileAttributes(const char16_t* path, uint32_t attributes, CXError* error) {
    ClearFileError(error);
    if (frame::SetFileAttributesOf(path, attributes)) return 1;
    return Fail(error, GetLastError(), kAttributesFailed, path, attributes, path);
}

int32_t bCreateDirectoryPath(const char16_t* path, CXError* error) {
    ClearFileError(error);
    char16_t failed[frame::kPathCapacity] = {};
    if (frame::CreateFolderTree(path, failed)) return 1;
    // The report names the folder that failed when the tree function gives one, otherwise the
    // whole path.
    const char16_t* name = failed[0] ? failed : path;
    return Fail(error, GetLastError(), kCreateFolderFailed, name, name);
}

int32_t bGetTempPath(char16_t* buffer, CXError* error) {
    ClearFileError(error);
    const DWORD length = GetTempPathW(frame::kPathCapacity - 1, buffer);
    // GetTempPathW answers the length needed when the buffer is too small, so a length of
    // kPathCapacity or more means that nothing usable was stored.
    if (length >= 1 && length < frame::kPathCapacity) return 1;
    // A folder name that does not fit is no system failure: nothing to report.
    return length ? 0 : Fail(error, GetLastError(), kTempFolderFailed, nullptr);
}

int32_t bGetModuleDirectory(char16_t* buffer, CXError* error) {
    ClearFileError(error);
    if (frame::bGetModuleDirectory(buffer)) return 1;
    return Fail(error, GetLastError(), kProgramFolderFailed, nullptr);
}

int32_t bGetTempFileName(char16_t* out, const char16_t* folder, const char16_t* prefix, CXError* error) {
    ClearFileError(error);
    if (GetTempFileNameW(folder, prefix, 0, out)) return 1;
    return Fail(error, GetLastError(), kTempFileFailed, folder, folder, prefix);
}

uint32_t nNormalizePath(const char16_t* path, uint32_t capacity, char16_t* out) {
    return frame::NormalisePath(path, capacity, out, nullptr);
}

}  // namespace print
