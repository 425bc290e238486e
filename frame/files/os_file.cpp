#include "frame/files/os_file.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/files/file_system.h"
#include "frame/files/range_copy.h"
#include "frame/text/xstring.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "platform/text/format_print.h"

namespace {

constexpr uint32_t kPrintfUnits = 1025;
// A read that keeps failing with "pending" without delivering anything is
// given up after this many tries instead of spinning for ever.
constexpr int kIdleRetries = 100;

bool IsPendingError(DWORD error) { return error == ERROR_IO_PENDING || error == ERROR_SIGNAL_PENDING; }

} // namespace

CXOsFile::CXOsFile() : handle_(INVALID_HANDLE_VALUE) {}

CXOsFile::~CXOsFile() {
    if (IsOpen())
        CloseHandle(handle_);
    std::free(lineBuffer_);
    std::free(name_);
}

int32_t CXOsFile::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

int32_t CXOsFile::OpenHandle(uint32_t access, uint32_t share, uint32_t creation, uint32_t flags) {
    handle_ = CreateFileW(path_, access, share, nullptr, creation, flags, nullptr);
    return IsOpen();
}

int32_t CXOsFile::Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                       int32_t* created) {
    if (created)
        *created = 0;
    if (path != path_) {
        uint32_t length = 0;
        if (!frame::FullPath(path_, kPathUnits, path, &length))
            return 0;
    }
    access_ = access;
    if (flags == FILE_FLAG_SEQUENTIAL_SCAN)
        flags = 0;
    bool opened;
    if (creation == OPEN_ALWAYS) {
        opened = OpenHandle(access, share, OPEN_EXISTING, flags);
        if (opened) {
            SetLastError(ERROR_ALREADY_EXISTS);
        } else if ((opened = OpenHandle(access, share, OPEN_ALWAYS, flags)) && created) {
            *created = 1;
        }
    } else {
        opened = OpenHandle(access, share, creation, flags);
        if (opened && creation == CREATE_ALWAYS && created)
            *created = 1;
    }
    if (!opened)
        return 0;
    position_ = 0;
    return 1;
}

int32_t CXOsFile::Close() {
    if (!IsOpen())
        return 1;
    if (!CloseHandle(handle_))
        return 0;
    handle_ = INVALID_HANDLE_VALUE;
    position_ = 0;
    access_ = 0;
    lineStart_ = lineEnd_ = 0;
    return 1;
}

int32_t CXOsFile::Reopen(uint32_t access, uint32_t share, uint32_t creation, uint32_t flags) {
    Close();
    return Open(path_, access, share, creation, flags, nullptr);
}

int32_t CXOsFile::Write(const void* bytes, uint32_t n, uint32_t* written) {
    DWORD count = 0;
    BOOL ok = WriteFile(handle_, bytes, n, &count, nullptr);
    position_ += count;
    if (written)
        *written = count;
    return ok;
}

int32_t CXOsFile::WriteAt(uint64_t offset, const void* bytes, uint32_t n, uint32_t* written) {
    if (position_ != offset && !Seek(int64_t(offset), FILE_BEGIN))
        return 0;
    return Write(bytes, n, written);
}

int32_t CXOsFile::Read(void* buffer, uint32_t n, uint32_t* read) {
    auto* out = static_cast<uint8_t*>(buffer);
    DWORD count = 0;
    BOOL ok = ReadFile(handle_, out, n, &count, nullptr);
    uint32_t total = count;
    for (int idle = 0; !ok && total < n && IsPendingError(GetLastError()) && idle < kIdleRetries;) {
        ok = ReadFile(handle_, out + total, n - total, &count, nullptr);
        total += count;
        idle = count ? 0 : idle + 1;
    }
    position_ += total;
    if (read)
        *read = total;
    if (!ok)
        return 0;
    return read || total == n;
}

int32_t CXOsFile::ReadAt(uint64_t offset, void* buffer, uint32_t n, uint32_t* read) {
    if (position_ != offset && !Seek(int64_t(offset), FILE_BEGIN))
        return 0;
    return Read(buffer, n, read);
}

int32_t CXOsFile::Seek(int64_t offset, uint32_t origin) {
    LONG high = LONG(uint64_t(offset) >> 32);
    SetLastError(ERROR_SUCCESS);
    DWORD low = SetFilePointer(handle_, LONG(uint32_t(offset)), &high, origin);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS)
        return 0;
    position_ = uint64_t(uint32_t(high)) << 32 | low;
    return 1;
}

int64_t CXOsFile::GetSize() {
    uint64_t was = position_;
    if (!Seek(0, FILE_END))
        return -1;
    int64_t size = int64_t(position_);
    if (!Seek(int64_t(was), FILE_BEGIN))
        return -1;
    return size;
}

int64_t CXOsFile::SeekToEnd() { return Seek(0, FILE_END) ? int64_t(position_) : -1; }

int32_t CXOsFile::Flush() { return FlushFileBuffers(handle_); }

int32_t CXOsFile::SetEnd(int64_t offset, uint32_t mode) {
    if (mode > 1 || !Seek(offset, mode == 0 ? FILE_BEGIN : FILE_END))
        return 0;
    return SetEndOfFile(handle_);
}

int32_t CXOsFile::Grow(uint64_t count) {
    if (count == 0)
        return 1;
    uint8_t zero = 0;
    uint32_t written = 0;
    return Seek(int64_t(count - 1), FILE_END) && Write(&zero, 1, &written) && written == 1;
}

int32_t CXOsFile::Printf(const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int32_t result = VPrintf(format, arguments);
    va_end(arguments);
    return result;
}

int32_t CXOsFile::VPrintf(const char16_t* format, va_list arguments) {
    char16_t text[kPrintfUnits];
    int n = _vsnwprintf(text, kPrintfUnits - 1, format, arguments);
    text[kPrintfUnits - 1] = 0;
    uint32_t units = n < 0 ? uint32_t(std::char_traits<char16_t>::length(text)) : uint32_t(n);
    if (units > kPrintfUnits - 1)
        units = kPrintfUnits - 1;
    uint32_t written = 0;
    return Write(text, units * 2, &written);
}

// Chunked line reading (160 bytes at a time). A line ends at CR LF; without
// flag bit 0 also at a lone LF or at a CR, whose next unit is taken as its LF.
int32_t CXOsFile::ReadLineChunked(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags) {
    if (truncated)
        *truncated = 0;
    if (capacity == 0)
        return 0;
    buffer[0] = 0;
    const bool crLfOnly = flags & 1;
    uint32_t stored = 0;
    bool any = false;
    for (;;) {
        const uint64_t chunkStart = position_;
        uint8_t bytes[kChunkBytes];
        uint32_t got = 0;
        if (!Read(bytes, kChunkBytes, &got))
            return 0;
        const uint32_t units = got / 2;
        if (units == 0)
            return any ? 1 : 0;
        any = true;
        auto unit = [&](uint32_t i) { return char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8); };
        for (uint32_t i = 0; i < units; ++i) {
            const char16_t c = unit(i);
            uint32_t endLength = c == u'\n' && !crLfOnly ? 1 : 0;
            if (c == u'\r') {
                int32_t next = -1; // the unit after the CR, -1 at the end of the file
                if (i + 1 < units) {
                    next = unit(i + 1);
                } else {
                    uint8_t pair[2];
                    uint32_t n = 0;
                    if (ReadAt(chunkStart + 2 * (i + 1), pair, 2, &n) && n == 2)
                        next = pair[0] | pair[1] << 8;
                }
                if (next == u'\n')
                    endLength = 2;
                else if (!crLfOnly)
                    endLength = next < 0 ? 1 : 2;
            }
            if (endLength)
                return Seek(int64_t(chunkStart + 2 * (i + endLength)), FILE_BEGIN);
            if (stored + 1 >= capacity) {
                if (truncated)
                    *truncated = 1;
                return Seek(int64_t(chunkStart + 2 * i), FILE_BEGIN);
            }
            buffer[stored++] = c;
            buffer[stored] = 0;
        }
        if (!Seek(int64_t(chunkStart + got), FILE_BEGIN))
            return 0;
        if (got < kChunkBytes)
            return 1;
    }
}

int32_t CXOsFile::ReadLine(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags) {
    return ReadLineChunked(buffer, capacity, truncated, flags);
}

int32_t CXOsFile::ReadLineCrLf(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t flags) {
    return ReadLineChunked(buffer, capacity, truncated, flags);
}

const char16_t* CXOsFile::ReadLineBuffered(char16_t* buffer, uint32_t capacity, CXString& overflow,
                                           const char16_t* separator) {
    if (!lineBuffer_) {
        lineBuffer_ = static_cast<char16_t*>(std::malloc(kCopyBytes + sizeof(char16_t)));
        if (!lineBuffer_)
            return nullptr;
        lineStart_ = lineEnd_ = 0;
    }
    std::u16string_view sep = separator && *separator ? std::u16string_view(separator) : std::u16string_view();
    std::u16string line;
    bool found = false, read = false;
    while (!found) {
        if (lineStart_ == lineEnd_) {
            int64_t size = GetSize();
            if (size >= 0 && position_ >= uint64_t(size))
                break;
            uint32_t got = 0;
            if (!Read(lineBuffer_, kCopyBytes, &got) || got < 2)
                break;
            lineStart_ = 0;
            lineEnd_ = got / 2;
        }
        read = true;
        std::u16string_view chunk(lineBuffer_ + lineStart_, lineEnd_ - lineStart_);
        if (sep.empty()) {
            size_t at = chunk.find_first_of(u"\r\n");
            if (at == chunk.npos) {
                line.append(chunk);
                lineStart_ = lineEnd_;
                continue;
            }
            line.append(chunk.substr(0, at));
            lineStart_ += uint32_t(at) + 1;
            if (chunk[at] == u'\r' && lineStart_ < lineEnd_ && lineBuffer_[lineStart_] == u'\n')
                ++lineStart_;
            found = true;
            continue;
        }
        size_t before = line.size();
        size_t from = before >= sep.size() ? before - sep.size() + 1 : 0;
        line.append(chunk);
        size_t at = line.find(sep, from);
        if (at == line.npos) {
            lineStart_ = lineEnd_;
            continue;
        }
        lineStart_ += uint32_t(at + sep.size() - before);
        line.resize(at);
        found = true;
    }
    if (!read)
        return nullptr;
    if (line.size() < capacity) {
        std::memcpy(buffer, line.data(), line.size() * sizeof(char16_t));
        buffer[line.size()] = 0;
        return buffer;
    }
    overflow.AssignN(line.data(), int32_t(line.size()));
    return overflow.GetText();
}

int32_t CXOsFile::CopyTo(CXOsFile& target, int64_t count) {
    return CopyFileRange(*this, target, count, kCopyBytes);
}

int32_t CXOsFile::SetName(const char16_t* name) {
    std::free(name_);
    name_ = nullptr;
    if (!name)
        return 1;
    size_t units = std::char_traits<char16_t>::length(name) + 1;
    name_ = static_cast<char16_t*>(std::malloc(units * sizeof(char16_t)));
    if (!name_)
        return 0;
    std::memcpy(name_, name, units * sizeof(char16_t));
    return 1;
}

int32_t CXOsFile::SaveRangeAs(const char16_t* path, uint64_t offset, uint64_t count) {
    if (!Seek(int64_t(offset), FILE_BEGIN))
        return 0;
    CXOsFile* target = new CXOsFile;
    target->AddRef();
    int32_t ok = target->Open(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS,
                              FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (ok && !CopyTo(*target, int64_t(count))) {
        target->Close();
        DeleteFileW(target->GetPath());
        ok = 0;
    }
    target->Release();
    return ok;
}

int32_t CXOsFile::AppendRangeOf(const char16_t* path, uint64_t offset, uint64_t count) {
    if (SeekToEnd() < 0)
        return 0;
    CXOsFile* source = new CXOsFile;
    source->AddRef();
    int32_t ok = source->Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                              FILE_FLAG_RANDOM_ACCESS, nullptr) &&
                 source->Seek(int64_t(offset), FILE_BEGIN) && source->CopyTo(*this, int64_t(count));
    source->Release();
    return ok;
}

int32_t CXOsFile::SetFileTimes(const CXFileTimeFields* creation, const CXFileTimeFields* lastAccess,
                               const CXFileTimeFields* lastWrite) {
    FILETIME times[3];
    const CXFileTimeFields* fields[3] = {creation, lastAccess, lastWrite};
    for (int i = 0; i < 3; ++i) {
        if (fields[i] && !frame::LocalTimeToFileTime(*fields[i], times[i]))
            return 0;
    }
    return SetFileTime(handle_, creation ? &times[0] : nullptr, lastAccess ? &times[1] : nullptr,
                       lastWrite ? &times[2] : nullptr);
}

int32_t CXOsFile::GetFileTimes(CXFileTimeFields* creation, CXFileTimeFields* lastAccess, CXFileTimeFields* lastWrite) {
    FILETIME times[3];
    if (!GetFileTime(handle_, &times[0], &times[1], &times[2]))
        return 0;
    CXFileTimeFields* fields[3] = {creation, lastAccess, lastWrite};
    for (int i = 0; i < 3; ++i) {
        if (fields[i] && !frame::FileTimeToLocalTime(times[i], *fields[i]))
            return 0;
    }
    return 1;
}
