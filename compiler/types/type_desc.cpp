#include "compiler/types/type_desc.h"

#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_description.h"
#include "compiler/types/type_table.h"

namespace compiler {
namespace {

constexpr uint32_t kSaturated = 0xFFFFFFFFu;

uint32_t Saturate(uint64_t size) { return size > kSaturated ? kSaturated : uint32_t(size); }

uint64_t RowSize(const TypeRow& row, uint32_t value, const TypeDescription* description) {
    switch (row.rule) {
        case SizeRule::Fixed: return row.size;
        case SizeRule::Numeric: return value ? NumericBytes(value >> 8 & 0xFF) : 18;
        case SizeRule::String: return value ? (uint64_t(value) + 1) * 2 : 4;
        case SizeRule::PascalString: return (uint64_t(value) + 1) * 2;
        case SizeRule::FixedChars: return uint64_t(value) * 2;
        case SizeRule::Buffer: return value ? value : 4;
        case SizeRule::Description: return description ? description->Size() : 0;
    }
    return 0;
}

}  // namespace

void TypeDesc::ReleaseDescription() const { Description()->Release(); }

void TypeDesc::AddReference() const {
    if (Description()) Description()->AddRef();
}

void TypeDesc::SetDescription(TypeDescription* description) {
    if (description) description->AddRef();
    if (IsCounted() && Description()) Description()->Release();
    word = reinterpret_cast<uintptr_t>(description);
    weak_ = false;
}

void TypeDesc::SetCounted(uint16_t newCode, TypeDescription* description) {
    if (description) description->AddRef();
    Reset();
    code = newCode;
    word = reinterpret_cast<uintptr_t>(description);
}

void TypeDesc::SetSelfReference(uint16_t newCode, TypeDescription* description) {
    Reset();
    code = newCode;
    word = reinterpret_cast<uintptr_t>(description);
    weak_ = true;
}

bool TypeDesc::IsEqual(const TypeDesc& a, const TypeDesc& b) {
    if (a.code != b.code) return false;
    if ((a.code & 0xFF) != type::kArray) return a.word == b.word;
    return ArrayDescriptionsEqual(a.Description(), b.Description());
}

uint32_t nTypeSize(const TypeDesc& desc) {
    const uint16_t code = type::WithoutMarker(desc.code);
    switch (code) {
        case type::kDynamicStructure:
        case type::kDynamicArray:
        case type::kAssocArray: return 4;
        case type::kObject:
        case type::kDynamicObject:
        case type::kClasslessObject: return 12;
        case type::kDynamicAutomation:
        case type::kDynamicDotNet: return 4;
        case type::kDynamicComposite: return 0;
        default: break;
    }
    if (code > type::kLastNamedCode) return 0;
    return Saturate(RowSize(kTypeRows[code], desc.Value(), desc.Description()));
}

}  // namespace compiler
