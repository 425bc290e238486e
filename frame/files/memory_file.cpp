#include "frame/files/memory_file.h"

#include <cstring>

#include "platform/files/file_api.h"

CXMemoryFile::CXMemoryFile(DataSourceProvider* provider, const char16_t* first, const char16_t* second)
    : provider_(provider), first_(first ? first : u""), second_(second ? second : u"") {}

int32_t CXMemoryFile::Open(const char16_t* path, uint32_t access, uint32_t, uint32_t creation, uint32_t,
                           int32_t* created) {
    if (created)
        *created = 0;
    if (open_)
        return 0;
    path_ = path ? path : u"";
    if (creation != OPEN_EXISTING || !provider_)
        return 0;
    if (access == GENERIC_READ) {
        const uint8_t* data = nullptr;
        uint32_t size = 0;
        if (!provider_->Get(first_.c_str(), second_.c_str(), &data, &size))
            return 0;
        data_ = data;
        size_ = size;
        position_ = 0;
        mode_ = kReadable;
        open_ = 1;
        return 1;
    }
    if (access == GENERIC_WRITE) {
        mode_ = kWritable;
        position_ = 0;
        open_ = 1;
        return 1;
    }
    return 0;
}

int32_t CXMemoryFile::Close() {
    open_ = 0;
    return 1;
}

int32_t CXMemoryFile::Write(const void* bytes, uint32_t n, uint32_t* written) {
    if (written)
        *written = 0;
    if (!open_ || !(mode_ & kWritable))
        return 0;
    if (!provider_->Put(first_.c_str(), second_.c_str(), static_cast<const uint8_t*>(bytes), n))
        return 0;
    if (written)
        *written = n;
    return 1;
}

int32_t CXMemoryFile::WriteAt(uint64_t offset, const void* bytes, uint32_t n, uint32_t* written) {
    if (offset != 0 || position_ != 0)
        return 0;
    return Write(bytes, n, written);
}

int32_t CXMemoryFile::Read(void* buffer, uint32_t n, uint32_t* read) {
    if (read)
        *read = 0;
    if (!open_ || !(mode_ & kReadable))
        return 0;
    uint32_t left = size_ - position_;
    if (n > left) {
        if (!read)
            return 0;
        n = left;
    }
    if (n)
        std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    if (read)
        *read = n;
    return 1;
}

int32_t CXMemoryFile::ReadAt(uint64_t offset, void* buffer, uint32_t n, uint32_t* read) {
    if (position_ != offset && !Seek(int64_t(offset), FILE_BEGIN))
        return 0;
    return Read(buffer, n, read);
}

// Only a file open for reading alone seeks; origin 2 counts back from the
// end, and a position at or past the size is refused.
int32_t CXMemoryFile::Seek(int64_t offset, uint32_t origin) {
    if (!open_ || mode_ != kReadable)
        return 0;
    int64_t target = origin == FILE_BEGIN ? offset
                   : origin == FILE_CURRENT ? int64_t(position_) + offset
                   : origin == FILE_END ? int64_t(size_) - offset
                                        : 0;
    if (target < 0 || target >= int64_t(size_))
        return 0;
    position_ = uint32_t(target);
    return 1;
}

uint32_t CXMemoryFile::GetAccess() const {
    uint32_t access = 0;
    if (mode_ & kReadable)
        access |= GENERIC_READ;
    if (mode_ & kWritable)
        access |= GENERIC_WRITE;
    return access;
}
