// CXOsFile: the component's handle on one system file, keeping the 64-bit
// position itself. Its virtual operations are the file interface of the
// whole frame: CXFile forwards to it and CXMemoryFile stands in for it.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "frame/object/ref_counted.h"
#include "platform/win_types.h"

class CXString;

// A broken-down local time: year, month, day, hour, minute, second, milliseconds.
struct CXFileTimeFields {
    uint16_t year, month, day, hour, minute, second, milliseconds;
};

class CXOsFile : public CXRefCounted {
public:
    static constexpr uint32_t kPathUnits = 261;
    static constexpr uint32_t kChunkBytes = 160;       // ReadLine and ReadLineCrLf
    static constexpr uint32_t kCopyBytes = 64 * 1024;  // CopyTo and ReadLineBuffered

    CXOsFile();
    ~CXOsFile() override;

    virtual int32_t Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                         int32_t* created);
    virtual int32_t Close();
    virtual int32_t Reopen(uint32_t access, uint32_t share, uint32_t creation, uint32_t flags);
    virtual int32_t Write(const void* bytes, uint32_t n, uint32_t* written);
    virtual int32_t WriteAt(uint64_t offset, const void* bytes, uint32_t n, uint32_t* written);
    virtual int32_t Read(void* buffer, uint32_t n, uint32_t* read);
    virtual int32_t ReadAt(uint64_t offset, void* buffer, uint32_t n, uint32_t* read);
    virtual int32_t Seek(int64_t offset, uint32_t origin);
    virtual int64_t GetSize();
    virtual int64_t SeekToEnd();
    virtual int32_t Flush();
    virtual int32_t SetEnd(int64_t offset, uint32_t mode);
    virtual int32_t Grow(uint64_t count);
    int32_t Printf(const char16_t* format, ...);
    virtual int32_t VPrintf(const char16_t* format, va_list arguments);
    virtual int32_t ReadLine(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags);
    virtual int32_t CopyTo(CXOsFile& target, int64_t count);
    virtual int32_t LockRange(uint64_t offset, uint64_t length) { return UnlockRangeFor(offset, length); }
    virtual int32_t UnlockRange(uint64_t offset, uint64_t length) { return ReleaseRangeFor(offset, length); }
    virtual int32_t UnlockRangeFor(uint64_t, uint64_t) { return 1; }
    virtual int32_t ReleaseRangeFor(uint64_t, uint64_t) { return 1; }
    virtual const char16_t* GetPath() const { return path_; }
    virtual uint64_t GetPosition() const { return position_; }
    virtual int32_t IsOpen() const;
    virtual int32_t SetName(const char16_t* name);
    virtual int32_t ReadLineCrLf(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags);
    virtual uint32_t GetAccess() const { return access_; }
    virtual int32_t SaveRangeAs(const char16_t* path, uint64_t offset, uint64_t count);
    virtual int32_t AppendRangeOf(const char16_t* path, uint64_t offset, uint64_t count);

    // The line at the position up to the separator (or CR, CR LF, LF),
    // read 64 KB at a time; null at the end of the file. The result is the
    // caller's buffer, or the overflow string when the line did not fit.
    const char16_t* ReadLineBuffered(char16_t* buffer, uint32_t capacity, CXString& overflow,
                                     const char16_t* separator);
    int32_t SetFileTimes(const CXFileTimeFields* creation, const CXFileTimeFields* lastAccess,
                         const CXFileTimeFields* lastWrite);
    int32_t GetFileTimes(CXFileTimeFields* creation, CXFileTimeFields* lastAccess, CXFileTimeFields* lastWrite);
    const char16_t* GetName() const { return name_ ? name_ : path_; }
    HANDLE GetHandle() const { return handle_; }

private:
    // Both chunked readers search units; a CR found as a lone byte of a
    // unit is no line end.
    int32_t ReadLineChunked(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags);
    int32_t OpenHandle(uint32_t access, uint32_t share, uint32_t creation, uint32_t flags);

    char16_t path_[kPathUnits] = {};
    HANDLE handle_;
    uint64_t position_ = 0;
    char16_t* lineBuffer_ = nullptr;
    uint32_t lineStart_ = 0; // next unread unit in the line buffer
    uint32_t lineEnd_ = 0;   // units held in the line buffer
    uint32_t access_ = 0;
    char16_t* name_ = nullptr;
};
