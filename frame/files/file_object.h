// CXFile: the file object the frame programs against. It owns or shares one
// inner CXOsFile (or a stand-in for it, such as CXMemoryFile) and forwards
// to it.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "frame/files/os_file.h"

class CXFile {
public:
    CXFile() = default;
    explicit CXFile(CXOsFile* shared);
    // Copying is off because a copied pointer would share one reference, and both destructors
    // would release it.
    CXFile(const CXFile&) = delete;
    CXFile& operator=(const CXFile&) = delete;
    virtual ~CXFile();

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
    virtual int32_t ReadLine(char16_t* buffer, uint32_t capacity, int32_t* truncated);
    virtual int32_t CopyTo(CXFile& target, int64_t count);
    virtual const char16_t* GetPath() const;
    virtual uint64_t GetPosition() const;
    virtual int32_t IsOpen() const;
    virtual void ReleaseInner();
    // Override this to supply another kind of inner object; EnsureInner takes the reference and
    // marks the object as created here.
    virtual CXOsFile* CreateInner();
    virtual int32_t ReadLineCrLf(char16_t* buffer, uint32_t capacity, int32_t* truncated);
    virtual uint32_t GetAccess() const;

    // Takes its own reference, so the caller keeps and releases its own. Null just drops the
    // current object.
    void SetInner(CXOsFile* file);
    int32_t EnsureInner();
    // Null also when an inner object exists but was made here. No reference is added for the
    // caller.
    CXOsFile* GetSharedInner() const { return createdHere_ ? nullptr : inner_; }
    CXOsFile* Inner() const { return inner_; }
    int32_t SetName(const char16_t* name);
    // The text's units, then CR LF.
    int32_t WriteLine(const char16_t* text);

private:
    // Holds one reference while not null.
    CXOsFile* inner_ = nullptr;
    // 1 only while inner_ came from CreateInner; ReleaseInner resets it, so an object passed to
    // SetInner afterwards counts as shared.
    int32_t createdHere_ = 0;
};
