// CXScriptBuffer: a VM byte buffer; sizes and positions count bytes and no
// terminator is kept at the length. Codes as for CXScriptString.
#pragma once
#include <cstdint>

#include "frame/memory/script_block.h"

namespace frame {

class CXScriptString;

class CXScriptBuffer : public ScriptBlock<uint8_t> {
public:
    static constexpr uint8_t kEndMarker = 0xFF;

    CXScriptBuffer() = default;
    CXScriptBuffer(const CXScriptBuffer& other) = default;  // CXScriptBufferCopy
    CXScriptBuffer(const void* bytes, uint32_t count);      // CXScriptBufferBytes
    CXScriptBuffer& operator=(const CXScriptBuffer& other) { AssignShared(other); return *this; }

    const uint8_t* Bytes() const { return Units(); }

    void Assign(const CXScriptBuffer& other, uint32_t count);
    uint32_t SetBytes(const void* bytes, uint32_t count);
    uint32_t AppendBytes(const void* bytes, uint32_t count);
    uint32_t AppendWithSeparator(const void* separator, uint32_t separatorCount, const void* piece,
                                 uint32_t pieceCount, bool noSeparatorWhenEmpty);
    uint32_t Truncate(uint32_t n);
    uint32_t Reserve(uint32_t n);
    void SetLength(uint32_t n);
    uint32_t CopyBytes(const void* source, uint32_t count, uint32_t offset);

    uint32_t MidInto(CXScriptBuffer& target, uint32_t start, uint32_t count) const;
    CXScriptBuffer Mid(uint32_t start, uint32_t count) const;
    int32_t FindBytes(const void* bytes, uint32_t count, uint32_t from) const;

    uint32_t SetWideFromMultiByte(const char* bytes, uint32_t count, uint32_t codePage, uint32_t flags);
    uint32_t SetFromString(const CXScriptString& string, uint32_t codePage, uint32_t flags,
                           const char* defaultChar, int32_t* usedDefault);
    uint32_t SetFromWideBuffer(const CXScriptBuffer& wide, uint32_t codePage, uint32_t flags,
                               const char* defaultChar, int32_t* usedDefault);
    uint32_t SetMultiByteFromWide(const char16_t* text, uint32_t count, uint32_t codePage, uint32_t flags,
                                  const char* defaultChar, int32_t* usedDefault, uint32_t extra);
};

}  // namespace frame
