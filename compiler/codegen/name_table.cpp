#include "compiler/codegen/name_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "platform/text/code_pages.h"

namespace compiler {
namespace {

constexpr uint32_t kEntryHeader = 6;

// ASCII names, the usual ones, are copied as they are; the code page makes
// at most one byte of each UTF-16 unit, so one conversion sized by the name does.
std::string ToCodePage1252(const char16_t* name) {
    const char16_t* end = name;
    while (*end && *end < 0x80) ++end;
    const char16_t* ascii = end;
    while (*end) ++end;
    std::string bytes(size_t(end - name), '\0');
    if (ascii == end) {
        std::copy(name, end, bytes.begin());
        return bytes;
    }
    const int written = WideCharToMultiByte(1252, 0, reinterpret_cast<LPCWSTR>(name), int(bytes.size()), bytes.data(),
                                            int(bytes.size()), nullptr, nullptr);
    bytes.resize(written > 0 ? size_t(written) : 0);
    return bytes;
}

uint32_t ReadU16(const uint8_t* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8; }

}  // namespace

int64_t InternName(CodeBuffer& names, const char16_t* name, uint32_t value) {
    const std::string bytes = ToCodePage1252(name);
    const uint32_t length = uint32_t(bytes.size()) + 1;
    const uint8_t* table = names.Data();
    const uint32_t used = names.Used();
    uint32_t at = 0;
    while (at + kEntryHeader <= used) {
        const uint32_t entryLength = ReadU16(table + at);
        if (entryLength == length && std::memcmp(table + at + kEntryHeader, bytes.c_str(), length) == 0) {
            const uint32_t previous = names.ReadAt(at + 2);
            names.PatchAt(at + 2, value);
            return previous;
        }
        at += kEntryHeader + entryLength;
    }
    if (length > 0xFFFF) return -1;
    const bool written = EmitU16(names, length) && EmitU32(names, value) &&
                         EmitBytes(names, bytes.c_str(), length);
    return written ? 0 : -1;
}

int32_t EmitNameReference(CodeBuffer& code, CodeBuffer& names, const char16_t* name) {
    if (!name) return EmitU32Pair(code, 0, 0);
    const int64_t link = InternName(names, name, code.Used());
    if (link < 0) return 0;
    return EmitU32(code, uint32_t(link)) && EmitU32(code, 0);
}

}  // namespace compiler
