// The byte form of a symbol table:
//   u16 0xA1C1, u16 version 86, u16 oldest reading version 82, 2 x u32 0
//   0xA2C1 header block: name, 2 x u32 header words, u16 kind, u32 0,
//          10 x u32 sizes (instance x4, base x4, instance, base)
//   0xA3C1 u16 count, per base a block: name, u8 access
//   0xA4C1 u16 count, per member a block: name, u32 offset, u8 access,
//          type, 4 x u32 offset
//   0xA6C1 u16 count, per method a block: name, u32 A, u32 B, u32 kind, u8 access
//   0xA5C1 u16 count, per constant a block: name, u8 access, value cell
//   u16 0x1C1A
// Texts are NUL-terminated UTF-16. Version 81 has no oldest-version word and
// no blocks; 83 and 84 add member offsets; 85 and 86 carry header sizes.
#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/stream_reads.h"
#include "compiler/types/type_read_factory.h"
#include "compiler/types/value_cell_form.h"
#include "frame/streams/memory_stream.h"

namespace compiler {
namespace {

constexpr uint16_t kTableMark = 0xA1C1;
constexpr uint16_t kHeaderMark = 0xA2C1;
constexpr uint16_t kBasesMark = 0xA3C1;
constexpr uint16_t kMembersMark = 0xA4C1;
constexpr uint16_t kConstantsMark = 0xA5C1;
constexpr uint16_t kMethodsMark = 0xA6C1;
constexpr uint16_t kEndMark = 0x1C1A;
constexpr uint16_t kVersion = 86;
constexpr uint16_t kOldestVersion = 82;
constexpr uint16_t kFirstVersion = 81;
constexpr uint32_t kFlagsOldTypes = 2;

bool WriteSection(CXMemoryStream& stream, uint16_t mark, size_t count) {
    return count <= 0xFFFF && stream.WriteUInt16(mark) && stream.WriteUInt16(uint16_t(count));
}

// One entry of a section: a block from version 82 on.
class Entry {
public:
    Entry(CXMemoryStream& stream, uint16_t version) : stream_(stream), blocked_(version >= kOldestVersion) {}
    bool Open() { return !blocked_ || OpenBlockChecked(stream_, end_); }
    bool Close() {
        if (blocked_) CloseBlock(stream_, end_);
        return true;
    }

private:
    CXMemoryStream& stream_;
    bool blocked_;
    uint32_t end_ = 0;
};

bool ReadAccess(CXMemoryStream& stream, uint8_t& value) {
    return ReadByteChecked(stream, value) && !(value & ~access::kKnownBits);
}

bool ReadSectionStart(CXMemoryStream& stream, uint16_t mark, uint16_t& count) {
    uint16_t read = 0;
    return ReadUInt16Checked(stream, read) && read == mark && ReadUInt16Checked(stream, count);
}

}  // namespace

bool SymbolTable::WriteTable(CXMemoryStream& stream, uint32_t flags) const {
    if (!stream.WriteUInt16(kTableMark) || !stream.WriteUInt16(kVersion) || !stream.WriteUInt16(kOldestVersion) ||
        !stream.WriteUInt32(0) || !stream.WriteUInt32(0) || !stream.WriteUInt16(kHeaderMark))
        return false;
    uint32_t block = stream.BeginLengthBlock();
    stream.WriteWideString(name.c_str());
    stream.WriteUInt32(headerWords[0]);
    stream.WriteUInt32(headerWords[1]);
    stream.WriteUInt16(kind);
    stream.WriteUInt32(0);
    for (uint32_t size : {instanceSize, instanceSize, instanceSize, instanceSize, baseSize, baseSize, baseSize,
                          baseSize, instanceSize, baseSize})
        stream.WriteUInt32(size);
    stream.EndLengthBlock(block);

    if (!WriteSection(stream, kBasesMark, bases.size())) return false;
    for (const auto& base : bases) {
        block = stream.BeginLengthBlock();
        stream.WriteWideString(base->base ? base->base->Name() : u"");
        stream.WriteByte(base->access);
        stream.EndLengthBlock(block);
    }
    if (!WriteSection(stream, kMembersMark, members.size())) return false;
    for (const auto& member : members) {
        block = stream.BeginLengthBlock();
        stream.WriteWideString(member->name.c_str());
        stream.WriteUInt32(member->offset);
        stream.WriteByte(member->access);
        if (!member->type.Write(stream, flags, this)) return false;
        for (int i = 0; i < 4; ++i) stream.WriteUInt32(member->offset);
        stream.EndLengthBlock(block);
    }
    if (!WriteSection(stream, kMethodsMark, methods.size())) return false;
    for (const auto& method : methods) {
        block = stream.BeginLengthBlock();
        stream.WriteWideString(method->name.c_str());
        stream.WriteUInt32(method->wordA);
        stream.WriteUInt32(method->wordB);
        stream.WriteUInt32(method->methodKind);
        stream.WriteByte(method->access);
        stream.EndLengthBlock(block);
    }
    if (!WriteSection(stream, kConstantsMark, constants.size())) return false;
    for (const auto& constant : constants) {
        block = stream.BeginLengthBlock();
        stream.WriteWideString(constant->name.c_str());
        stream.WriteByte(constant->access);
        if (!WriteValueCell(stream, constant->value, 0)) return false;
        stream.EndLengthBlock(block);
    }
    return stream.WriteUInt16(kEndMark);
}

bool SymbolTable::Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) {
    uint16_t mark = 0, version = 0, oldest = 0, count = 0;
    if (!ReadUInt16Checked(stream, mark) || mark != kTableMark) return false;
    if (!ReadUInt16Checked(stream, version) || version < kFirstVersion) return false;
    if (version == kFirstVersion) flags |= kFlagsOldTypes;
    else if (!ReadUInt16Checked(stream, oldest) || oldest > kVersion) return false;
    uint32_t skipped = 0;
    if (!ReadUInt32Checked(stream, skipped) || !ReadUInt32Checked(stream, skipped)) return false;

    // Header.
    if (!ReadUInt16Checked(stream, mark) || mark != kHeaderMark) return false;
    Entry header(stream, version);
    std::u16string text;
    uint32_t sizes[10] = {};
    if (!header.Open() || !ReadNameChecked(stream, text) || !ReadUInt32Checked(stream, headerWords[0]) ||
        !ReadUInt32Checked(stream, headerWords[1]) || !ReadUInt16Checked(stream, kind) ||
        !ReadUInt32Checked(stream, skipped))
        return false;
    if (name.empty()) name = text;
    const uint32_t sizeCount = version >= 86 ? 10 : version >= 85 ? 8 : 0;
    for (uint32_t i = 0; i < sizeCount; ++i)
        if (!ReadUInt32Checked(stream, sizes[i])) return false;
    header.Close();

    // Bases, each at the end of the ones before it.
    if (!ReadSectionStart(stream, kBasesMark, count)) return false;
    uint64_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry(stream, version);
        uint8_t inheritance = 0;
        if (!entry.Open() || !ReadNameChecked(stream, text)) return false;
        SymbolTable* base = factory.FindStructure(text.c_str());
        if (!base || base->Reaches(this) || !ReadAccess(stream, inheritance)) return false;
        AddBase(base, inheritance, offset > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(offset));
        offset += base->instanceSize;
        entry.Close();
    }
    baseSize = offset > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(offset);

    if (!ReadSectionStart(stream, kMembersMark, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry(stream, version);
        uint32_t first = 0, second = 0, extra = 0;
        uint8_t memberAccess = 0;
        TypeDesc type;
        if (!entry.Open() || !ReadNameChecked(stream, text) || !ReadUInt32Checked(stream, first) ||
            !ReadAccess(stream, memberAccess) || !type.Read(stream, flags, factory, this))
            return false;
        const uint32_t extras = version >= 86 ? 4 : version >= 84 ? 3 : version >= 83 ? 1 : 0;
        for (uint32_t n = 0; n < extras; ++n)
            if (!ReadUInt32Checked(stream, n == 0 ? second : extra)) return false;
        AddMember(text.c_str(), memberAccess, version >= 83 ? second : first, type);
        entry.Close();
    }

    if (!ReadSectionStart(stream, kMethodsMark, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry(stream, version);
        uint32_t wordA = 0, wordB = 0, methodKind = 0;
        uint8_t methodAccess = 0;
        if (!entry.Open() || !ReadNameChecked(stream, text) || !ReadUInt32Checked(stream, wordA) ||
            !ReadUInt32Checked(stream, wordB) || !ReadUInt32Checked(stream, methodKind) ||
            !ReadAccess(stream, methodAccess))
            return false;
        AddMethod(text.c_str(), methodAccess, wordA, wordB, methodKind);
        entry.Close();
    }

    if (!ReadSectionStart(stream, kConstantsMark, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry(stream, version);
        uint8_t constantAccess = 0;
        CXValue value;
        if (!entry.Open() || !ReadNameChecked(stream, text) || !ReadAccess(stream, constantAccess) ||
            !ReadValueCell(stream, value))
            return false;
        AddConstant(text.c_str(), constantAccess, value);
        entry.Close();
    }

    if (version >= 85) {
        instanceSize = sizes[1];
        baseSize = sizes[5];
    }
    return ReadUInt16Checked(stream, mark) && mark == kEndMark;
}

}  // namespace compiler
