#include "compiler/codegen/name_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/name_index.h"
#include "platform/text/code_pages.h"

namespace compiler {
namespace {

// A table of a few names, the usual kind, is scanned: hashing a name costs
// more than stepping over that many entries.
constexpr uint32_t kScannedBelow = 256;

// The name in code page 1252 with its zero byte, in the object when it is
// short, the usual case, and in room sized by the name otherwise. ASCII
// names are copied; others converted (the code page makes at most one byte
// of each UTF-16 unit).
class CodePageName {
public:
    explicit CodePageName(const char16_t* name) {
        // The usual short ASCII name is copied as it is measured.
        size_t units = 0;
        for (; units + 1 < sizeof(short_) && name[units] && name[units] < 0x80; ++units) short_[units] = char(name[units]);
        if (!name[units]) {
            short_[units] = 0;
            bytes_ = short_;
            length_ = uint32_t(units) + 1;
            return;
        }
        bool ascii = true;
        for (units = 0; name[units]; ++units) ascii = ascii && name[units] < 0x80;
        char* out = units < sizeof(short_) ? short_ : (long_.resize(units + 1), long_.data());
        size_t kept = units;
        if (ascii) {
            std::copy(name, name + units, out);
        } else {
            const int written = WideCharToMultiByte(1252, 0, reinterpret_cast<LPCWSTR>(name), int(units), out,
                                                    int(units), nullptr, nullptr);
            kept = written > 0 ? size_t(written) : 0;
        }
        out[kept] = 0;
        bytes_ = out;
        length_ = uint32_t(kept) + 1;
    }
    CodePageName(const CodePageName&) = delete;
    CodePageName& operator=(const CodePageName&) = delete;

    const char* Bytes() const { return bytes_; }
    // With the zero byte.
    uint32_t Length() const { return length_; }

private:
    char short_[64];
    std::string long_;
    const char* bytes_ = nullptr;
    uint32_t length_ = 0;
};

int64_t ScanNames(const CodeBuffer& names, const char* bytes, uint32_t length) {
    const uint8_t* table = names.Data();
    for (uint32_t at = 0; at + kNameEntryHeader <= names.Used(); at += kNameEntryHeader + frame::ReadLe16(table + at))
        if (frame::ReadLe16(table + at) == length && std::memcmp(table + at + kNameEntryHeader, bytes, length) == 0)
            return at;
    return -1;
}

}  // namespace

int64_t InternName(CodeBuffer& names, const char16_t* name, uint32_t value) {
    const CodePageName bytes(name);
    const uint32_t length = bytes.Length();
    const int64_t found = names.Used() >= kScannedBelow
                              ? ThreadNameIndex().Find(names, bytes.Bytes(), length) : ScanNames(names, bytes.Bytes(), length);
    if (found >= 0) {
        const uint32_t previous = names.ReadAt(uint32_t(found) + 2);
        names.PatchAt(uint32_t(found) + 2, value);
        return previous;
    }
    if (length > 0xFFFF) return -1;
    // The entry is reserved whole, so a failed growth leaves no part of it.
    uint8_t* entry = names.ReserveSpace(kNameEntryHeader + length);
    if (!entry) return -1;
    frame::WriteLe16(entry, uint16_t(length));
    frame::WriteLe32(entry + 2, value);
    std::memcpy(entry + kNameEntryHeader, bytes.Bytes(), length);
    if (names.Used() >= kScannedBelow) ThreadNameIndex().Added(names, uint32_t(entry - names.Data()));
    return 0;
}

int32_t EmitNameReference(CodeBuffer& code, CodeBuffer& names, const char16_t* name) {
    if (!name) return EmitU32Pair(code, 0, 0);
    const int64_t link = InternName(names, name, code.Used());
    if (link < 0) return 0;
    return EmitU32(code, uint32_t(link)) && EmitU32(code, 0);
}

}  // namespace compiler
