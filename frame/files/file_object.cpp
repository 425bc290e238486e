/*
 * Forwards file calls to one reference-counted inner CXOsFile and answers with a failure value
 * while there is none. The inner object is either handed in, by the constructor or SetInner, or
 * made on demand by EnsureInner when Open or SetName needs it. createdHere_ records which case
 * holds, and Close acts on it: a shared object is let go, a created one is kept. WriteLine and
 * Printf go through the virtual Write and VPrintf, so a derived class that overrides those serves
 * them too.
 */
#include "frame/files/file_object.h"

#include <string>
#include <vector>

#include "frame/files/range_copy.h"
#include "platform/files/file_api.h"

CXFile::CXFile(CXOsFile* shared) : inner_(shared) {
    if (inner_)
        inner_->AddRef();
}

CXFile::~CXFile() {
    if (inner_)
        inner_->Release();
}

// The new object gets its reference before the old one is dropped, so setting the object already
// held cannot destroy it: a count of 1 goes to 2 and back to 1.
void CXFile::SetInner(CXOsFile* file) {
    if (file)
        file->AddRef();
    ReleaseInner();
    inner_ = file;
}

void CXFile::ReleaseInner() {
    if (inner_)
        inner_->Release();
    inner_ = nullptr;
    createdHere_ = 0;
}

CXOsFile* CXFile::CreateInner() { return new CXOsFile; }

int32_t CXFile::EnsureInner() {
    if (inner_)
        return 1;
    inner_ = CreateInner();
    if (!inner_)
        return 0;
    // CreateInner returns an object on which no reference was taken for this class, so an override
    // must leave AddRef to this line.
    inner_->AddRef();
    createdHere_ = 1;
    return 1;
}

int32_t CXFile::Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                     int32_t* created) {
    if (!EnsureInner())
        return 0;
    return inner_->Open(path, access, share, creation, flags, created);
}

// Having nothing to close counts as success. After a shared object is dropped, calls such as Read
// return 0 until SetInner or Open supplies an inner object again; a created one stays, so Reopen
// can still reach it.
int32_t CXFile::Close() {
    if (!inner_)
        return 1;
    int32_t closed = inner_->Close();
    if (!createdHere_)
        ReleaseInner();
    return closed;
}

int32_t CXFile::Reopen(uint32_t access, uint32_t share, uint32_t creation, uint32_t flags) {
    return inner_ ? inner_->Reopen(access, share, creation, flags) : 0;
}

int32_t CXFile::Write(const void* bytes, uint32_t n, uint32_t* written) {
    return inner_ ? inner_->Write(bytes, n, written) : 0;
}

int32_t CXFile::WriteAt(uint64_t offset, const void* bytes, uint32_t n, uint32_t* written) {
    return inner_ ? inner_->WriteAt(offset, bytes, n, written) : 0;
}

int32_t CXFile::Read(void* buffer, uint32_t n, uint32_t* read) { return inner_ ? inner_->Read(buffer, n, read) : 0; }

int32_t CXFile::ReadAt(uint64_t offset, void* buffer, uint32_t n, uint32_t* read) {
    return inner_ ? inner_->ReadAt(offset, buffer, n, read) : 0;
}

int32_t CXFile::Seek(int64_t offset, uint32_t origin) { return inner_ ? inner_->Seek(offset, origin) : 0; }
// -1 rather than 0, which is the size of an empty file.
int64_t CXFile::GetSize() { return inner_ ? inner_->GetSize() : -1; }
int64_t CXFile::SeekToEnd() { return inner_ ? inner_->SeekToEnd() : -1; }
int32_t CXFile::Flush() { return inner_ ? inner_->Flush() : 0; }
int32_t CXFile::SetEnd(int64_t offset, uint32_t mode) { return inner_ ? inner_->SetEnd(offset, mode) : 0; }
int32_t CXFile::Grow(uint64_t count) { return inner_ ? inner_->Grow(count) : 0; }

int32_t CXFile::Printf(const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int32_t result = VPrintf(format, arguments);
    va_end(arguments);
    return result;
}

int32_t CXFile::VPrintf(const char16_t* format, va_list arguments) {
    return inner_ ? inner_->VPrintf(format, arguments) : 0;
}

int32_t CXFile::ReadLine(char16_t* buffer, uint32_t capacity, int32_t* truncated) {
    return inner_ ? inner_->ReadLine(buffer, capacity, truncated, 0) : 0;
}

int32_t CXFile::ReadLineCrLf(char16_t* buffer, uint32_t capacity, int32_t* truncated) {
    return inner_ ? inner_->ReadLineCrLf(buffer, capacity, truncated, 0) : 0;
}

int32_t CXFile::CopyTo(CXFile& target, int64_t count) {
    return CopyFileRange(*this, target, count, CXOsFile::kCopyBytes);
}

const char16_t* CXFile::GetPath() const { return inner_ ? inner_->GetPath() : nullptr; }
uint64_t CXFile::GetPosition() const { return inner_ ? inner_->GetPosition() : 0; }
int32_t CXFile::IsOpen() const { return inner_ ? inner_->IsOpen() : 0; }
uint32_t CXFile::GetAccess() const { return inner_ ? inner_->GetAccess() : 0; }

int32_t CXFile::SetName(const char16_t* name) { return EnsureInner() && inner_->SetName(name); }

// Null or empty text writes the line end alone. "A" becomes the six bytes 41 00 0D 00 0A 00, low
// byte first, and a short write returns 0.
int32_t CXFile::WriteLine(const char16_t* text) {
    size_t units = text ? std::char_traits<char16_t>::length(text) : 0;
    std::vector<uint8_t> bytes(units * 2 + 4);
    for (size_t i = 0; i < units; ++i) {
        bytes[2 * i] = uint8_t(text[i]);
        bytes[2 * i + 1] = uint8_t(text[i] >> 8);
    }
    const uint8_t crLf[4] = {0x0D, 0x00, 0x0A, 0x00};
    std::copy(crLf, crLf + 4, bytes.end() - 4);
    uint32_t written = 0;
    return Write(bytes.data(), uint32_t(bytes.size()), &written) && written == bytes.size();
}
