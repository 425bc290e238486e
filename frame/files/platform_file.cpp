#include "frame/files/platform_file.h"

#include <cstring>

#include "frame/support/little_endian.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "platform/text/locale_info.h"

namespace {

constexpr uint8_t kMagic[4] = {'M', 'V', 'T', 0};

struct ProductRow {
    uint32_t code;
    const char16_t* name;
};

constexpr ProductRow kProducts[] = {
    {0, u"Dravix"},
    {6, u"Dravix Razora"},
    {20, u"VXEtat Utilisateur"},
    {30, u"Ostrel"},
};

struct TypeRange {
    uint32_t first;
    uint32_t last;
};

constexpr TypeRange kKnownTypes[] = {
    {1, 0x10007},         {0x60001, 0x60001},   {0x70001, 0x70005},   {0x80001, 0x80002},
    {0xA0001, 0xA0001},   {0xB0001, 0xB0005},   {0xC0001, 0xC0005},   {0xD0001, 0xD0001},
    {0xE0001, 0xE0001},   {0xF0001, 0xF0002},   {0x100001, 0x100002}, {0x110001, 0x110001},
    {0x120001, 0x120001}, {0x130001, 0x130001},
};

// Reads the first 20 bytes of a file; false when it cannot be opened (-1
// through `opened`) or holds fewer.
bool ReadFirstBytes(const char16_t* path, uint8_t header[20], bool& opened) {
    CXOsFile* file = new CXOsFile;
    file->AddRef();
    opened = file->Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                        FILE_FLAG_RANDOM_ACCESS, nullptr);
    uint32_t got = 0;
    bool ok = opened && file->Read(header, 20, &got) && got == 20;
    file->Release();
    return ok;
}

} // namespace

CXPlatformFile::CXPlatformFile(uint32_t expectedType, CXOsFile* shared) : CXFile(shared), fileType_(expectedType) {}

int32_t CXPlatformFile::ReadHeader(uint64_t* offset) {
    uint8_t h[kHeaderSize];
    uint32_t got = 0;
    if (!Seek(int64_t(*offset), FILE_BEGIN) || !Read(h, kHeaderSize, &got) || got != kHeaderSize)
        return 0;
    uint32_t type = frame::ReadLe32(h + 8);
    uint32_t size = frame::ReadLe32(h + 4);
    if (std::memcmp(h, kMagic, 4) != 0 || (fileType_ && fileType_ != type) || size < kHeaderSize)
        return 0;
    fileType_ = type;
    headerSize_ = size;
    versionWord_ = frame::ReadLe32(h + 12);
    formatVersion_ = h[14];
    productCode_ = h[15];
    headerValue_ = frame::ReadLe16(h + 16);
    language_ = frame::ReadLe16(h + 18);
    *offset += size;
    return 1;
}

int32_t CXPlatformFile::WriteHeader(uint64_t* offset) {
    headerSize_ = kHeaderSize;
    formatVersion_ = kFormatVersion;
    productCode_ = kOwnProductCode;
    versionWord_ = uint32_t(kFormatVersion) << 16 | uint32_t(kOwnProductCode) << 24;
    language_ = GetUserDefaultLangID();
    uint8_t h[kHeaderSize] = {};
    std::memcpy(h, kMagic, 4);
    frame::WriteLe32(h + 4, kHeaderSize);
    frame::WriteLe32(h + 8, fileType_);
    h[14] = formatVersion_;
    h[15] = productCode_;
    frame::WriteLe16(h + 16, headerValue_);
    frame::WriteLe16(h + 18, language_);
    uint32_t written = 0;
    if (!WriteAt(*offset, h, kHeaderSize, &written) || written != kHeaderSize)
        return 0;
    *offset += kHeaderSize;
    return 1;
}

int32_t CXPlatformFile::HeaderAfterOpen(int32_t created, uint32_t creation, uint16_t headerValue,
                                        int32_t rewriteHeader) {
    bool existed = creation != CREATE_ALWAYS && (creation != OPEN_ALWAYS || (!created && GetLastError() == ERROR_ALREADY_EXISTS));
    uint64_t offset = 0;
    int32_t ok;
    if (existed && !rewriteHeader) {
        ok = ReadHeader(&offset);
    } else {
        headerValue_ = headerValue;
        ok = WriteHeader(&offset);
    }
    if (!ok)
        Close();
    return ok;
}

int32_t CXPlatformFile::OpenWithHeader(const char16_t* path, uint16_t headerValue, uint32_t access, uint32_t share,
                                       uint32_t creation, uint32_t flags, int32_t rewriteHeader) {
    int32_t created = 0;
    if (!Open(path, access, share, creation, flags, &created))
        return 0;
    return HeaderAfterOpen(created, creation, headerValue, rewriteHeader);
}

int32_t CXPlatformFile::ReopenWithHeader(uint16_t headerValue, uint32_t access, uint32_t share, uint32_t creation,
                                         uint32_t flags) {
    if (!Reopen(access, share, creation, flags))
        return 0;
    return HeaderAfterOpen(0, creation, headerValue, 0);
}

int64_t CXPlatformFile::GetFileTypeOfPath(const char16_t* path) {
    uint8_t h[kHeaderSize];
    bool opened = false;
    if (!ReadFirstBytes(path, h, opened))
        return opened ? 0 : -1;
    return std::memcmp(h, kMagic, 4) == 0 ? frame::ReadLe32(h + 8) : 0;
}

// The product code byte, whatever the rest of the file holds.
uint32_t CXPlatformFile::nGetFileProductCode(const char16_t* path) {
    uint8_t h[kHeaderSize];
    bool opened = false;
    return ReadFirstBytes(path, h, opened) ? h[15] : 0;
}

uint32_t CXPlatformFile::nGetValidFileProductCode(const char16_t* path) {
    uint8_t h[kHeaderSize];
    bool opened = false;
    if (!ReadFirstBytes(path, h, opened) || std::memcmp(h, kMagic, 4) != 0 || frame::ReadLe32(h + 4) < kHeaderSize)
        return 0;
    return h[15];
}

const char16_t* CXPlatformFile::ProductName(uint32_t code) {
    for (const ProductRow& row : kProducts) {
        if (row.code == code)
            return row.name;
    }
    return nullptr;
}

int32_t CXPlatformFile::IsKnownFileType(uint32_t type) {
    for (const TypeRange& range : kKnownTypes) {
        if (type >= range.first && type <= range.last)
            return 1;
    }
    return 0;
}
