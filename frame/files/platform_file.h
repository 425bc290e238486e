// CXPlatformFile: a file that begins with the platform's 20-byte header.
//
//   0  4  "MVT" and a 0 byte
//   4  4  header size: 20 when written; readers accept 20 or more
//   8  4  file type
//  12  2  0
//  14  1  format version: 12 when written
//  15  1  product code of the writer
//  16  2  header value given by the file kind
//  18  2  language of the writing user
#pragma once
#include <cstdint>

#include "frame/files/file_object.h"

class CXPlatformFile : public CXFile {
public:
    static constexpr uint32_t kHeaderSize = 20;
    static constexpr uint8_t kFormatVersion = 12;
    static constexpr uint8_t kOwnProductCode = 6;

    CXPlatformFile() = default;
    explicit CXPlatformFile(uint32_t expectedType, CXOsFile* shared = nullptr);

    virtual int32_t ReadHeader(uint64_t* offset);
    virtual int32_t WriteHeader(uint64_t* offset);

    int32_t OpenWithHeader(const char16_t* path, uint16_t headerValue, uint32_t access, uint32_t share,
                           uint32_t creation, uint32_t flags, int32_t rewriteHeader);
    int32_t ReopenWithHeader(uint16_t headerValue, uint32_t access, uint32_t share, uint32_t creation,
                             uint32_t flags);

    static int64_t GetFileTypeOfPath(const char16_t* path);
    static uint32_t nGetFileProductCode(const char16_t* path);
    // The product code of a file whose header is sound ("MVT", a header
    // size of 20 or more), else 0.
    static uint32_t nGetValidFileProductCode(const char16_t* path);
    static const char16_t* ProductName(uint32_t code);
    static int32_t IsKnownFileType(uint32_t type);

    uint32_t FileType() const { return fileType_; }
    uint8_t ProductCode() const { return productCode_; }
    uint8_t FormatVersion() const { return formatVersion_; }
    uint32_t VersionWord() const { return versionWord_; }
    uint32_t HeaderSize() const { return headerSize_; }
    uint16_t HeaderValue() const { return headerValue_; }
    uint16_t Language() const { return language_; }

protected:
    uint32_t fileType_ = 0;

private:
    int32_t HeaderAfterOpen(int32_t created, uint32_t creation, uint16_t headerValue, int32_t rewriteHeader);

    uint8_t productCode_ = 0;
    uint8_t formatVersion_ = 0;
    uint32_t versionWord_ = 0;
    uint32_t headerSize_ = 0;
    uint16_t headerValue_ = 0;
    uint16_t language_ = 0;
};
