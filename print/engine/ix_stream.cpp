/*
 * Wraps the operations of CXOsFile so that a failure leaves a message in the stream's own error
 * object besides the 0 answer. An override clears that object, calls the base class, and on
 * failure passes a message number and the system's error code to Fail, which writes the report.
 * The error therefore describes the latest operation and must be read before the next one.
 */
#include "print/engine/ix_stream.h"

#include "frame/errors/xerror.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "print/engine/file_error_report.h"

namespace print {
namespace {

enum Message : uint32_t {
    kFlushFailed = 28001,
    kOpenAlwaysFailed = 28002,
    kReadFailed = 28003,
    kSetEndFailed = 28004,
    kSeekFailed = 28005,
    kWriteFailed = 28008,
    kOpenExistingFailed = 28139,
    kCreateAlwaysFailed = 28140,
    kLockFailed = 28145,
    kUnlockFailed = 28146,
};

constexpr char16_t kExactLine[] = u"##(IXStream)-bExact=<%1!d!>##";
constexpr char16_t kCountLine[] = u"##(IXStream)-A lire=<%1!u!>, lu=<%2!u!>##";

// The message depends on how the file was to be opened. A creation mode not listed here, such as
// CREATE_NEW, is reported with message 0.
uint32_t OpenMessage(uint32_t creation) {
    switch (creation) {
        case CREATE_ALWAYS: return kCreateAlwaysFailed;
        case OPEN_EXISTING: return kOpenExistingFailed;
        case OPEN_ALWAYS: return kOpenAlwaysFailed;
        default: return 0;
    }
}

}  // namespace

// The stream holds one reference for its lifetime, so a pointer taken from GetError needs a
// reference of its own to outlive the stream.
IXStream::IXStream() : error_(new CXError()) { error_->AddRef(); }

IXStream::~IXStream() { error_->Release(); }

// The stream's report: the handle line, the message with the name as its
// insert and as item 1. Answers 0.
int32_t IXStream::Fail(uint32_t message, uint32_t systemError) {
    const void* handle = GetHandle();
    ReportFileError(*error_, {message, systemError, GetName(), &handle}, frame::MessageInserts(GetName()));
    return 0;
}

int32_t IXStream::Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                       int32_t* created) {
    ClearFileError(error_);
    if (CXOsFile::Open(path, access, share, creation, flags, created)) return 1;
    // Taken before Fail, whose reporting may change the thread's last error, and set back
    // afterwards so that the caller can still read why the open failed.
    const DWORD code = GetLastError();
    Fail(OpenMessage(creation), code);
    SetLastError(code);
    return 0;
}

int32_t IXStream::Write(const void* bytes, uint32_t n, uint32_t* written) {
    ClearFileError(error_);
    if (CXOsFile::Write(bytes, n, written)) return 1;
    return Fail(kWriteFailed, GetLastError());
}

int32_t IXStream::Read(void* buffer, uint32_t n, uint32_t* read) {
    ClearFileError(error_);
    const bool exact = read == nullptr;
    uint32_t got = 0;
    const int32_t ok = CXOsFile::Read(buffer, n, &got);
    const DWORD code = ok ? 0 : GetLastError();
    if (read) *read = got;
    // In exact mode a short read fails although the system call succeeded: 100 bytes wanted and 60
    // got is reported with code 0. With a count pointer the same read succeeds and the caller sees
    // 60.
    if (ok && (!exact || got == n)) return 1;
    Fail(kReadFailed, code);
    error_->AddDebugLine(kExactLine, exact ? 1 : 0);
    error_->AddDebugLine(kCountLine, n, got);
    return 0;
}

int32_t IXStream::Seek(int64_t offset, uint32_t origin) {
    ClearFileError(error_);
    if (CXOsFile::Seek(offset, origin)) return 1;
    return Fail(kSeekFailed, GetLastError());
}

int32_t IXStream::Flush() {
    ClearFileError(error_);
    if (CXOsFile::Flush()) return 1;
    return Fail(kFlushFailed, GetLastError());
}

int32_t IXStream::SetEnd(int64_t offset, uint32_t mode) {
    ClearFileError(error_);
    if (mode > 1) return 0;
    if (CXOsFile::SetEnd(offset, mode)) return 1;
    // A failed seek has made its own report.
    if (error_->GetStatus() != 1) return 0;
    return Fail(kSetEndFailed, GetLastError());
}

int32_t IXStream::LockRange(uint64_t offset, uint64_t length) {
    ClearFileError(error_);
    if (CXOsFile::LockRange(offset, length)) return 1;
    return Fail(kLockFailed, GetLastError());
}

int32_t IXStream::UnlockRange(uint64_t offset, uint64_t length) {
    ClearFileError(error_);
    if (CXOsFile::UnlockRange(offset, length)) return 1;
    return Fail(kUnlockFailed, GetLastError());
}

}  // namespace print
