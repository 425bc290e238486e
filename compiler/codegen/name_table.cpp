#include "compiler/codegen/name_table.h"

#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/name_index.h"
#include "platform/text/code_pages.h"

namespace compiler {
namespace {

// ASCII names, the usual ones, are copied as they are.
std::string ToCodePage1252(const char16_t* name) {
    std::string ascii;
    for (const char16_t* c = name; *c < 0x80; ++c) {
        if (!*c) return ascii;
        ascii.push_back(char(*c));
    }
    const int size = WideCharToMultiByte(1252, 0, reinterpret_cast<LPCWSTR>(name), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(1252, 0, reinterpret_cast<LPCWSTR>(name), -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(size_t(size - 1));
    return bytes;
}

}  // namespace

int64_t InternName(CodeBuffer& names, const char16_t* name, uint32_t value) {
    thread_local NameIndex index;
    const std::string bytes = ToCodePage1252(name);
    const uint32_t length = uint32_t(bytes.size()) + 1;
    if (const int64_t at = index.Find(names, bytes); at >= 0) {
        const uint32_t previous = names.ReadAt(uint32_t(at) + 2);
        names.PatchAt(uint32_t(at) + 2, value);
        return previous;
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
