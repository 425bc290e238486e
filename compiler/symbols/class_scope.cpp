#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"
#include "frame/streams/memory_stream.h"

namespace compiler {

namespace {
// The length-prefixed form of a structure bound to a class: this mark, then
// the full name.
constexpr uint32_t kByNameMark = 1;
}  // namespace

SymbolRecord* ClassScope::AddStructureMember(const char16_t* memberName, const TypeDesc& type) {
    SymbolRecord* record = AddMember(memberName, access::kPublic, memberEnd, type);
    hasMembers = 1;
    const uint64_t end = uint64_t(memberEnd) + nTypeSize(type);
    memberEnd = end > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(end);
    return record;
}

BaseRecord* ClassScope::AddBase(SymbolTable* base, uint8_t access, uint32_t offset) {
    BaseRecord* record = SymbolTable::AddBase(base, access, offset);
    baseScopes.push_back(base);
    return record;
}

const char16_t* ClassScope::GetFullName() const {
    fullName_.clear();
    if (boundClass) {
        const char16_t* qualifier = boundClass->Qualifier();
        const char16_t* className = boundClass->OwnerName();
        fullName_ = qualifier ? qualifier : u"";
        fullName_ += u'.';
        fullName_ += className ? className : u"";
        return fullName_.c_str();
    }
    if (owner) {
        const char16_t* ownerName = owner->OwnerName();
        fullName_ = ownerName ? ownerName : u"";
        fullName_ += u'.';
    }
    fullName_ += name;
    return fullName_.c_str();
}

bool ClassScope::WantsLengthPrefix(uint16_t code, uint32_t) const {
    return boundClass && code == type::kStructure;
}

bool ClassScope::WriteLengthPrefixed(uint16_t code, CXMemoryStream& stream, uint32_t flags) const {
    if (!WantsLengthPrefix(code, flags)) return WriteTable(stream, flags);
    return stream.WriteUInt32(kByNameMark) && stream.WriteWideString(GetFullName());
}

void ClassScope::BeforeLookup() {
    if (owner) owner->Refresh(0);
}

}  // namespace compiler
