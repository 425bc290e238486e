// IndexedTextFile: a platform file of code-page-1252 texts found by 32-bit
// identifier through a sorted directory.
//
//   20      4       first header word (kept, not interpreted)
//   24      4       directory distance D
//   28 + D  4       entry count N
//   32 + D  12 * N  entries by identifier: identifier, 64-bit offset from the text base
//   text base = 32 + D + 12 * N
// A text: one skipped byte, its length L (32-bit), then L bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/files/platform_file.h"

class CXString;

class IndexedTextFile : public CXPlatformFile {
public:
    IndexedTextFile() = default;

    int32_t ReadHeader(uint64_t* offset) override;
    int32_t LoadIndex(const char16_t* path);
    int32_t LoadDirectory();
    uint64_t FindText(uint32_t identifier) const;
    int32_t ReadText(uint32_t identifier, CXString& text);
    int32_t ReadTextInto(uint32_t identifier, char16_t* buffer, uint32_t capacity);
    void FreeDirectory();
    static int32_t IsKnownTextFileVersion(uint32_t value);
    uint32_t EntryCount() const { return count_; }

private:
    struct Entry {
        uint32_t identifier;
        uint64_t offset;
    };
    // The text's bytes; false when they cannot be read.
    bool TextBytes(uint32_t identifier, std::vector<char>& bytes);

    std::vector<Entry> directory_;
    uint64_t textBase_ = 0;
    uint32_t count_ = 0;
    uint32_t firstWord_ = 0;
    uint32_t distance_ = 0;
    uint64_t directoryOffset_ = 0;
    bool loadTried_ = false;
    bool loaded_ = false;
};
