// IXStream: the print component's face of the frame's file class. Every
// operation that can fail clears the stream's own error object first and
// reports a failure there (the file error report), with the stream's name
// as the file's name. Close reports nothing.
#pragma once
#include <cstdint>

#include "frame/files/os_file.h"

class CXError;

namespace print {

class IXStream : public CXOsFile {
public:
    IXStream();
    ~IXStream() override;

    int32_t Open(const char16_t* path, uint32_t access, uint32_t share, uint32_t creation, uint32_t flags,
                 int32_t* created) override;
    int32_t Write(const void* bytes, uint32_t n, uint32_t* written) override;
    // Without a count pointer the read must deliver n bytes (exact mode).
    int32_t Read(void* buffer, uint32_t n, uint32_t* read) override;
    int32_t Seek(int64_t offset, uint32_t origin) override;
    int32_t Flush() override;
    // Mode 0 from the start, 1 from the end; other modes answer 0 and
    // report nothing.
    int32_t SetEnd(int64_t offset, uint32_t mode) override;
    int32_t LockRange(uint64_t offset, uint64_t length) override;
    int32_t UnlockRange(uint64_t offset, uint64_t length) override;

    // The second line reader.
    int32_t ReadTextLine(char16_t* buffer, uint32_t capacity, int32_t* truncated, uint32_t mode) {
        return ReadLineCrLf(buffer, capacity, truncated, mode);
    }
    int32_t ExportToFile(const char16_t* path, uint64_t position, uint64_t count) {
        return SaveRangeAs(path, position, count);
    }
    int32_t AppendFromFile(const char16_t* path, uint64_t position, uint64_t count) {
        return AppendRangeOf(path, position, count);
    }

    CXError* GetError() const { return error_; }

private:
    int32_t Fail(uint32_t message, uint32_t systemError);

    CXError* error_;
};

}  // namespace print
