#include "vm/procedures/compiled_form.h"

#include <cstring>

namespace vm::procedures {
namespace {

constexpr char kMagic[4] = {'R', 'Z', 'P', 'C'};
constexpr size_t kHeaderBytes = 8;

void PutWord(std::vector<uint8_t>& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(word >> shift));
}

}  // namespace

std::vector<uint8_t> CompiledForm(const std::u16string& text) {
    SyntaxError error;
    if (!ParseProcedure(text, error)) return {};
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    PutWord(out, uint32_t(text.size()));
    for (const char16_t unit : text) {
        out.push_back(uint8_t(unit));
        out.push_back(uint8_t(unit >> 8));
    }
    return out;
}

std::shared_ptr<const Procedure> ProcedureOfCompiledForm(const uint8_t* bytes, size_t length, SyntaxError& error) {
    error = {0, "not the VM's compiled form"};
    if (!bytes || length < kHeaderBytes || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return nullptr;
    const uint32_t units = uint32_t(bytes[4]) | uint32_t(bytes[5]) << 8 | uint32_t(bytes[6]) << 16 |
                           uint32_t(bytes[7]) << 24;
    if ((length - kHeaderBytes) % 2 != 0 || (length - kHeaderBytes) / 2 != units) return nullptr;
    std::u16string text(units, u'\0');
    for (uint32_t i = 0; i < units; ++i)
        text[i] = char16_t(bytes[kHeaderBytes + 2 * i] | bytes[kHeaderBytes + 2 * i + 1] << 8);
    return ParseProcedure(text, error);
}

}  // namespace vm::procedures
