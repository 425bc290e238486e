// The byte form of a TypeDesc: the u16 code, then what the code carries
// (a word, a description, a class name, or a length-prefixed block).
#include "compiler/types/array_description.h"
#include "compiler/types/stream_reads.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_desc.h"
#include "compiler/types/type_read_factory.h"
#include "compiler/symbols/symbol_table.h"
#include "frame/streams/memory_stream.h"
#include "frame/support/little_endian.h"

namespace compiler {
namespace {

using namespace type;

// Nesting of types inside types; a stored form deeper than this is refused,
// and so is a description that contains itself without a self-reference.
constexpr uint32_t kMaxNesting = 64;
__attribute__((tls_model("initial-exec"))) thread_local uint32_t tNesting = 0;

class NestingGuard {
public:
    NestingGuard() { ++tNesting; }
    ~NestingGuard() { --tNesting; }
    bool TooDeep() const { return tNesting > kMaxNesting; }
};

bool WriteWord(CXMemoryStream& stream, uint16_t code, uint32_t value) {
    uint8_t bytes[6];
    frame::WriteLe16(bytes, code);
    frame::WriteLe32(bytes + 2, value);
    return stream.Write(bytes, sizeof(bytes));
}

bool WriteSized(CXMemoryStream& stream, uint16_t plain, uint16_t sized, uint32_t value) {
    return value ? WriteWord(stream, sized, value) : stream.WriteUInt16(plain);
}

bool WriteDescribed(CXMemoryStream& stream, uint16_t code, const TypeDescription& description, uint32_t flags) {
    if (!description.WantsLengthPrefix(code, flags))
        return stream.WriteUInt16(code) && description.Write(stream, flags);
    if (!stream.WriteUInt16(kLengthPrefixed)) return false;
    const uint32_t block = stream.BeginLengthBlock();
    if (!stream.WriteUInt16(code) || !description.WriteLengthPrefixed(code, stream, flags)) return false;
    stream.EndLengthBlock(block);
    return true;
}

bool WriteNamed(CXMemoryStream& stream, uint16_t code, const char16_t* name) {
    return stream.WriteUInt16(code) && stream.WriteWideString(name ? name : u"");
}

bool IsPlainCode(uint16_t code) {
    if (code <= 12 || code == 14 || code == 17 || code == 18 || code == 20 || (code >= 24 && code <= 27)) return true;
    switch (code) {
        case kBuffer:
        case kString:
        case kVariant:
        case kAutomation:
        case kDynamic:
        case 53:
        case 54:
        case 55:
        case 65:
        case 70:
        case kDynamicAutomation:
        case kClasslessObject: return true;
        default: return false;
    }
}

}  // namespace

bool TypeDesc::Write(CXMemoryStream& stream, uint32_t flags, const TypeDescription* current) const {
    NestingGuard guard;
    if (guard.TooDeep()) return false;
    const TypeDescription* description = Description();
    switch (code) {
        case kUnicodeString: return WriteSized(stream, kUnicodeString, kSizedUnicode, Value());
        case kString: return WriteSized(stream, kString, kSizedString, Value());
        case kBuffer: return WriteSized(stream, kBuffer, kSizedBuffer, Value());
        case kNumeric:
        case kPascalString:
        case kFixedString:
        case kAsciizString: return WriteWord(stream, code, Value());
        case kDynamicStructure:
            if (current && description == current) return stream.WriteUInt16(kSelfStructure);
            [[fallthrough]];
        case kArray:
        case kStructure:
        case kAssocArray:
        case kDynamicArray: return description && WriteDescribed(stream, code, *description, flags);
        case kComposite: return description && stream.WriteUInt16(code) && description->Write(stream, flags);
        case kObject:
        case kDynamicObject: return description && WriteNamed(stream, code, description->Name());
        case kDotNet:
        case kDynamicDotNet: {
            auto* dotNet = reinterpret_cast<const DotNetClass*>(word);
            return WriteNamed(stream, code, dotNet ? dotNet->ClassName() : nullptr);
        }
        default: return stream.WriteUInt16(code);
    }
}

namespace {

bool ReadStructure(TypeDesc& desc, uint16_t code, CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) {
    if (flags & 4) {
        SymbolTable* whole = factory.ReadWholeStructure(code, stream, flags);
        if (!whole) return false;
        desc.SetCounted(code, whole);
        return true;
    }
    SymbolTable* scope = factory.CreateStructureScope();
    if (!scope) return false;
    desc.SetCounted(code, scope);
    return scope->Read(stream, flags, factory);
}

bool ReadPrefixed(TypeDesc& desc, CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) {
    uint32_t end = 0;
    uint16_t inner = 0;
    if (!OpenBlockChecked(stream, end) || !ReadUInt16Checked(stream, inner)) return false;
    bool read = false;
    if (inner == kStructure || inner == kDynamicStructure) {
        SymbolTable* scope = factory.ReadPrefixedStructure(inner, stream, flags, end);
        if (scope) desc.SetCounted(inner, scope);
        read = scope != nullptr;
    } else if (inner == kDynamicArray || inner == kArray) {
        ArrayDescription* array = factory.CreateArray(inner & kDynamicFlag);
        if (array) desc.SetCounted(inner, array);
        read = array && array->ReadLengthPrefixed(stream, flags, factory, end);
    }
    if (read) CloseBlock(stream, end);
    return read;
}

}  // namespace

bool TypeDesc::Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory, TypeDescription* current) {
    NestingGuard guard;
    if (guard.TooDeep()) return false;
    uint16_t stored = 0;
    if (!ReadUInt16Checked(stream, stored)) return false;
    uint32_t value = 0;
    switch (stored) {
        case kUnicodeString: SetPlain(kString, 0); return true;
        case kUnicodeText: SetPlain(kText, 0); return true;
        case kNumeric:
        case kPascalString:
        case kFixedString:
        case kAsciizString:
            if (!ReadUInt32Checked(stream, value)) return false;
            SetPlain(stored, value);
            return true;
        case kSizedUnicode:
        case kSizedString:
            if (!ReadUInt32Checked(stream, value)) return false;
            SetPlain(kString, value);
            return true;
        case kSizedBuffer:
            if (!ReadUInt32Checked(stream, value)) return false;
            SetPlain(kBuffer, value);
            return true;
        case kArray:
        case kDynamicArray: {
            ArrayDescription* array = factory.CreateArray(stored & kDynamicFlag);
            if (!array) return false;
            SetCounted(stored, array);
            return array->Read(stream, flags, factory);
        }
        case kComposite:
        case kStructure:
        case kDynamicStructure: return ReadStructure(*this, stored, stream, flags, factory);
        case kAssocArray: {
            AssocArrayDescription* assoc = factory.CreateAssocArray();
            if (!assoc) return false;
            SetCounted(stored, assoc);
            return assoc->Read(stream, flags, factory);
        }
        case kObject:
        case kDynamicObject: {
            std::u16string name;
            if (!ReadNameChecked(stream, name)) return false;
            SymbolTable* scope = factory.FindStructure(name.c_str());
            if (!scope) return false;
            SetCounted(stored, scope);
            return true;
        }
        case kDotNet:
        case kDynamicDotNet: {
            std::u16string name;
            if (!ReadNameChecked(stream, name)) return false;
            SetPlain(stored, 0);
            if (!(flags & 1)) return true;
            DotNetClass* dotNet = factory.FindDotNetClass(name.c_str());
            if (!dotNet) return factory.ReportUnknown(kDotNet, name.c_str());
            word = reinterpret_cast<uintptr_t>(dotNet);
            return true;
        }
        case kSelfStructure:
            if (!current) return false;
            SetSelfReference(kDynamicStructure, current);
            return true;
        case kLengthPrefixed: return ReadPrefixed(*this, stream, flags, factory);
        default:
            if (IsPlainCode(stored)) {
                SetPlain(stored, 0);
                return true;
            }
            return factory.ReportUnknown(stored, nullptr);
    }
}

}  // namespace compiler
