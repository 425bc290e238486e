// CXBlockFile: a fixed number of numbered blocks in one platform file, each
// the stored form of a memory stream, kept in generations.
//
//   0   20  platform header
//   20  4   write counter (1 new, +1 at the start of each write pass)
//   24      the first generation's index block
// Index block at P (the generations chain oldest first):
//   P+0  8  distance to the next generation's index block, 0 for the newest
//   P+8  4  L = block size - 8
//   P+12 4  format value 0x81000 (upper 16 bits: format number 8)
//   P+16 8  distance to the index table: 57
//   P+24 8  0
//   P+32 4  lowest format a reader needs: 0x80001
//   P+36 10 format stamp; P+46 11 the first bytes of the version text
//   P+57 4  N; P+61 5 * N entries {kind 8-bit, size 32-bit}
//   P+L+8   block 0's data, then block 1's ...
// Older layouts: format number 1 keeps its table at 32; format numbers up
// to 2 with lower half 0 lack P+32 to P+56.
// A versioned block (kind bit 0x10): 32-bit 0, 16-bit capacity C, C records
// {tag 16-bit, size 32-bit}, then the versions' contents in record order.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/files/platform_file.h"

class CXMemoryStream;

class CXBlockFile : public CXPlatformFile {
public:
    static constexpr uint32_t kOwnFormat = 0x81000;
    static constexpr uint32_t kOwnLowestReader = 0x80001;
    static constexpr uint8_t kNotWritten = 0xFF;
    static constexpr uint8_t kVersioned = 0x10;

    explicit CXBlockFile(uint32_t expectedType, uint32_t generation = 0, CXOsFile* shared = nullptr);

    int32_t Close() override;
    int32_t ReadHeader(uint64_t* offset) override;
    int32_t WriteHeader(uint64_t* offset) override;

    int32_t CollectGenerations();
    uint32_t GenerationCount() const { return uint32_t(generations_.size()); }
    uint64_t GenerationPosition(uint32_t g) const; // 0 = newest
    static int64_t ReadWriteCounter(const char16_t* path);

    int32_t ReadIndexBlock(uint64_t position);
    int32_t WriteIndexBlock(uint64_t position);
    void SetEntryCount(uint32_t n);
    uint32_t EntryCount() const { return uint32_t(entries_.size()); }
    uint32_t IndexBlockSize(int32_t stored) const;
    uint64_t BlockOffset(uint32_t i) const;
    int64_t EntrySize(uint32_t i, int32_t tag);
    uint8_t EntryKind(uint32_t i) const { return entries_[i].kind; }
    uint8_t EntryKindLow(uint32_t i) const { return entries_[i].kind & 0x0F; }
    int32_t FindEntryByKind(uint8_t kind) const;
    int32_t IsMainEntry(uint32_t i) const;
    void SetEntryKind(uint32_t i, uint8_t kind, uint16_t capacity);

    int32_t WriteBlock(uint32_t i, CXMemoryStream& stream, int32_t tag);
    int32_t WriteLastBlock(uint32_t i, CXMemoryStream& stream);
    int32_t ReadBlock(uint32_t i, CXMemoryStream& stream, int32_t tag, int32_t* tagOut);
    // As ReadBlock, the bytes as stored, into a buffer resized to the block.
    int32_t ReadBlockInto(uint32_t i, std::vector<uint8_t>& buffer, int32_t tag, int32_t* tagOut);
    int32_t VersionCount(uint32_t i);
    int32_t VersionTags(uint32_t i, std::vector<uint16_t>& tags);
    int32_t FindVersion(uint32_t i, int32_t tag, uint64_t* offset, uint32_t* size, int32_t* tagOut);

    int32_t AppendGeneration();
    int32_t RemoveGeneration(uint32_t g);

    uint32_t WriteCounter() const { return writeCounter_; }
    uint64_t CurrentIndexPosition() const { return indexPosition_; }

private:
    struct Entry {
        uint8_t kind;
        uint32_t size;
    };
    struct VersionBook {
        bool declared;
        uint16_t capacity;
        uint16_t written;
    };
    int32_t StartPass();
    int32_t WriteEntry(uint32_t i);
    int32_t WritePlain(uint32_t i, CXMemoryStream& stream);
    int32_t WriteVersion(uint32_t i, CXMemoryStream& stream, int32_t tag);
    int32_t LocateBlock(uint32_t i, int32_t tag, uint64_t* offset, uint32_t* size, int32_t* tagOut);
    bool ReadVersionHead(uint32_t i, uint16_t& capacity, std::vector<uint8_t>& records);
    int32_t PutBytes(uint64_t offset, const void* bytes, uint32_t n);
    bool GetBytes(uint64_t offset, void* bytes, uint32_t n);

    uint32_t writeCounter_ = 0;
    uint64_t firstIndex_ = 24;
    uint32_t selected_ = 0;
    uint32_t length_ = 0; // L of the current index block
    uint64_t indexPosition_ = 0;
    uint64_t tablePosition_ = 0;
    uint64_t field24_ = 0;
    uint32_t format_ = kOwnFormat;
    uint8_t stamp_[10] = {};
    uint8_t versionText_[11] = {};
    uint32_t storedCount_ = 0;
    std::vector<Entry> entries_;
    std::vector<VersionBook> books_;
    std::vector<uint64_t> generations_; // newest first
};
