// CXMemoryFile: the file interface over a content held by a data provider,
// so that a CXFile can share it as its inner file. Reading binds the
// provider's block; writing replaces the whole content in one write.
#pragma once
#include <string>

#include "frame/files/data_source_provider.h"
#include "frame/files/os_file.h"

class CXMemoryFile : public CXOsFile {
public:
    CXMemoryFile(DataSourceProvider* provider, const char16_t* first, const char16_t* second);

    int32_t Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                 int32_t* created) override;
    int32_t Close() override;
    int32_t Reopen(uint32_t, uint32_t, uint32_t, uint32_t) override { return 1; }
    int32_t Write(const void* bytes, uint32_t n, uint32_t* written) override;
    int32_t WriteAt(uint64_t offset, const void* bytes, uint32_t n, uint32_t* written) override;
    int32_t Read(void* buffer, uint32_t n, uint32_t* read) override;
    int32_t ReadAt(uint64_t offset, void* buffer, uint32_t n, uint32_t* read) override;
    int32_t Seek(int64_t offset, uint32_t origin) override;
    int64_t GetSize() override { return size_; }
    int64_t SeekToEnd() override { return size_; }
    int32_t Flush() override { return 1; }
    int32_t SetEnd(int64_t, uint32_t) override { return 1; }
    int32_t Grow(uint64_t) override { return 1; }
    int32_t VPrintf(const char16_t*, va_list) override { return 1; }
    int32_t ReadLine(char16_t*, uint32_t, int32_t*, uint32_t) override { return 1; }
    int32_t CopyTo(CXOsFile&, int64_t) override { return 1; }
    int32_t UnlockRangeFor(uint64_t, uint64_t) override { return 1; }
    int32_t ReleaseRangeFor(uint64_t, uint64_t) override { return 1; }
    const char16_t* GetPath() const override { return path_.c_str(); }
    uint64_t GetPosition() const override { return position_; }
    int32_t IsOpen() const override { return open_; }
    int32_t SetName(const char16_t*) override { return 1; }
    int32_t ReadLineCrLf(char16_t*, uint32_t, int32_t*, uint32_t) override { return 1; }
    uint32_t GetAccess() const override;
    int32_t SaveRangeAs(const char16_t*, uint64_t, uint64_t) override { return 1; }
    int32_t AppendRangeOf(const char16_t*, uint64_t, uint64_t) override { return 1; }

private:
    static constexpr uint8_t kReadable = 1;
    static constexpr uint8_t kWritable = 2;

    uint8_t open_ = 0;
    uint8_t mode_ = 0;
    const uint8_t* data_ = nullptr;
    uint32_t position_ = 0;
    uint32_t size_ = 0;
    std::u16string path_;
    DataSourceProvider* provider_;
    std::u16string first_;
    std::u16string second_;
};
