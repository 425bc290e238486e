#include "compiler/symbols/symbol_table.h"

#include <algorithm>

#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/string_compare.h"
#include "compiler/types/type_codes.h"

namespace compiler {

// The tables already entered on one lookup: a table reached twice (a base
// cycle made by a stored table) is not searched again.
struct SymbolTable::Walk {
    std::vector<const SymbolTable*> seen;
    bool Enter(const SymbolTable* table) {
        if (std::find(seen.begin(), seen.end(), table) != seen.end()) return false;
        seen.push_back(table);
        return true;
    }
};

namespace {

uint32_t AddSaturated(uint32_t a, uint64_t b) {
    const uint64_t sum = uint64_t(a) + b;
    return sum > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(sum);
}

std::unique_ptr<SymbolRecord> NewRecord(SymbolKind kind, SymbolTable* owner, const char16_t* name, uint8_t access) {
    auto record = std::make_unique<SymbolRecord>();
    record->kind = kind;
    record->owner = owner;
    record->name = name ? name : u"";
    record->folded = FoldName(record->name.c_str());
    record->access = access;
    return record;
}

}  // namespace

std::u16string FoldName(const char16_t* name) {
    std::u16string folded;
    for (const char16_t* p = name; p && *p; ++p) folded += FoldNameChar(*p);
    return folded;
}

BaseRecord::BaseRecord(SymbolTable* baseTable, uint32_t baseOffset, uint8_t baseAccess)
    : base(baseTable), offset(baseOffset), access(baseAccess) {
    if (base) base->AddRef();
}

BaseRecord::~BaseRecord() {
    if (base) base->Release();
}

SymbolTable::SymbolTable(const char16_t* tableName) : name(tableName ? tableName : u"") {}

// Bases go first, then members, methods and constants, as the records hold them.
SymbolTable::~SymbolTable() {
    bases.clear();
    members.clear();
    methods.clear();
    constants.clear();
}

bool SymbolTable::Write(CXMemoryStream&, uint32_t) const { return true; }

SymbolRecord* SymbolTable::AddMember(const char16_t* memberName, uint8_t access, uint32_t offset,
                                     const TypeDesc& type) {
    auto record = NewRecord(SymbolKind::Member, this, memberName, access);
    // A member that refers to its own table does not keep the table alive.
    if (type::IsCountedCode(type.code) && type.Description() == this) record->type.SetSelfReference(type.code, this);
    else record->type.Assign(type);
    record->offset = offset;
    const uint32_t size = nTypeSize(type);
    if (access & access::kStatic) staticSize = AddSaturated(staticSize, size);
    else instanceSize = AddSaturated(instanceSize, size);
    members.push_back(std::move(record));
    return members.back().get();
}

SymbolRecord* SymbolTable::AddMethod(const char16_t* methodName, uint8_t access, uint32_t wordA, uint32_t wordB,
                                     uint32_t methodKind) {
    auto record = NewRecord(SymbolKind::Method, this, methodName, access);
    for (const auto& method : methods)
        if (method->folded == record->folded) return nullptr;
    record->wordA = wordA;
    record->wordB = wordB;
    record->methodKind = methodKind;
    methods.push_back(std::move(record));
    SymbolRecord* added = methods.back().get();
    if (methodKind >> 16 == kConstructorKind) constructor = added;
    if (methodKind >> 16 == kDestructorKind) destructor = added;
    return added;
}

SymbolRecord* SymbolTable::AddConstant(const char16_t* constantName, uint8_t access, const CXValue& value) {
    auto record = NewRecord(SymbolKind::Constant, this, constantName, access);
    CXValue::CopyTo(&value, &record->value);
    constants.push_back(std::move(record));
    return constants.back().get();
}

BaseRecord* SymbolTable::AddBase(SymbolTable* base, uint8_t access, uint32_t offset) {
    bases.push_back(std::make_unique<BaseRecord>(base, offset, access));
    const uint32_t size = base ? base->instanceSize : 0;
    baseSize = AddSaturated(baseSize, size);
    instanceSize = AddSaturated(instanceSize, size);
    return bases.back().get();
}

SymbolRecord* SymbolTable::Find(SymbolKind which, const std::u16string& written, const std::u16string& folded,
                                uint32_t& access, bool exact, bool staticOnly, Walk& walk) {
    if (!walk.Enter(this)) return nullptr;
    const auto& list = which == SymbolKind::Member ? members : which == SymbolKind::Method ? methods : constants;
    SymbolRecord* hit = nullptr;
    if (exact && which != SymbolKind::Method)
        for (const auto& record : list)
            if (record->name == written) {
                hit = record.get();
                break;
            }
    if (!hit)
        for (const auto& record : list)
            if (record->folded == folded) {
                hit = record.get();
                break;
            }
    if (hit) {
        if (staticOnly && !(hit->access & access::kStatic)) return nullptr;
        access = CombineAccessFound(access, hit->access);
        return hit;
    }
    const uint32_t given = access;
    for (const auto& base : bases) {
        if (!base->base) continue;
        uint32_t inherited = CombineAccessInherited(given, base->access);
        base->base->BeforeLookup();
        if (SymbolRecord* found = base->base->Find(which, written, folded, inherited, exact, staticOnly, walk)) {
            access = inherited;
            return found;
        }
    }
    return nullptr;
}

SymbolRecord* SymbolTable::FindMember(const char16_t* memberName, uint32_t& access, bool exact, bool staticOnly) {
    BeforeLookup();
    Walk walk;
    const std::u16string written = memberName ? memberName : u"";
    return Find(SymbolKind::Member, written, FoldName(written.c_str()), access, exact, staticOnly, walk);
}

SymbolRecord* SymbolTable::FindConstant(const char16_t* constantName, uint32_t& access, bool exact) {
    BeforeLookup();
    Walk walk;
    const std::u16string written = constantName ? constantName : u"";
    return Find(SymbolKind::Constant, written, FoldName(written.c_str()), access, exact, false, walk);
}

SymbolRecord* SymbolTable::FindMethod(const char16_t* methodName, uint32_t& access) {
    BeforeLookup();
    Walk walk;
    const std::u16string written = methodName ? methodName : u"";
    return Find(SymbolKind::Method, written, FoldName(written.c_str()), access, false, false, walk);
}

SymbolRecord* SymbolTable::FindMemberPlain(const char16_t* foldedName) {
    Walk walk;
    uint32_t access = access::kUnrestricted;
    const std::u16string folded = foldedName ? foldedName : u"";
    return Find(SymbolKind::Member, folded, folded, access, false, false, walk);
}

SymbolTable* SymbolTable::FindBase(const char16_t* baseName, uint32_t& access) {
    std::vector<SymbolTable*> pending{this};
    std::vector<uint32_t> accesses{access};
    Walk walk;
    // Depth first: the stack holds the bases still to visit, first base on top.
    while (!pending.empty()) {
        SymbolTable* table = pending.back();
        const uint32_t reached = accesses.back();
        pending.pop_back();
        accesses.pop_back();
        if (!walk.Enter(table)) continue;
        if (nCompareStrings(table->Name(), baseName, 3) == 0) {
            access = reached;
            return table;
        }
        for (auto base = table->bases.rbegin(); base != table->bases.rend(); ++base) {
            if (!(*base)->base) continue;
            pending.push_back((*base)->base);
            accesses.push_back(CombineAccessInherited(reached, (*base)->access));
        }
    }
    return nullptr;
}

bool SymbolTable::FindBaseOffset(const SymbolTable* base, uint32_t& offset) const {
    std::vector<const SymbolTable*> path{this};
    // The walk is bounded by the tables on the current path.
    struct Search {
        static bool From(const SymbolTable* table, const SymbolTable* target, uint32_t& out,
                         std::vector<const SymbolTable*>& onPath) {
            if (table == target) {
                out = 0;
                return true;
            }
            for (const auto& record : table->bases) {
                const SymbolTable* next = record->base;
                if (!next || std::find(onPath.begin(), onPath.end(), next) != onPath.end()) continue;
                onPath.push_back(next);
                uint32_t inner = 0;
                const bool found = From(next, target, inner, onPath);
                onPath.pop_back();
                if (found) {
                    out = record->offset + inner;
                    return true;
                }
            }
            return false;
        }
    };
    return Search::From(this, base, offset, path);
}

bool SymbolTable::Reaches(const SymbolTable* other) const {
    uint32_t offset = 0;
    return FindBaseOffset(other, offset);
}

}  // namespace compiler
