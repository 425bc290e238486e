// SymbolTable and ClassScope: the bases, members, methods and constants of
// a structure, composite variable or class, with offsets and access bytes.
// The table is the counted description behind the structure, composite and
// object type codes. Lookups take the exact spelling first when asked,
// then the folded one, then the bases depth first.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compiler/types/type_desc.h"
#include "compiler/types/type_description.h"
#include "values/value.h"

namespace compiler {

class SymbolTable;

enum class SymbolKind : uint32_t { Member = 1, Method = 2, Constant = 3 };

inline constexpr uint32_t kConstructorKind = 9;
inline constexpr uint32_t kDestructorKind = 10;

struct SymbolRecord {
    SymbolKind kind = SymbolKind::Member;
    SymbolTable* owner = nullptr;
    std::u16string name;
    std::u16string folded;
    uint8_t access = 0;
    void* element = nullptr;  // what the class compiler attaches
    // Members.
    TypeDesc type;
    uint32_t offset = 0;
    // Methods: two words kept with the method; bits 16-31 of the kind give
    // 9 constructor, 10 destructor.
    uint32_t wordA = 0;
    uint32_t wordB = 0;
    uint32_t methodKind = 0;
    // Constants.
    CXValue value;
};

struct BaseRecord {
    BaseRecord(SymbolTable* base, uint32_t offset, uint8_t access);
    BaseRecord(const BaseRecord&) = delete;
    BaseRecord& operator=(const BaseRecord&) = delete;
    ~BaseRecord();

    SymbolTable* base;  // one counted reference
    uint32_t offset;
    uint8_t access;
};

// The class element that owns a class scope, or that a scope stands for.
class ScopeOwner {
public:
    // Brings the owning class up to date before a lookup; called with 0.
    virtual uint32_t Refresh(uint32_t argument) = 0;
    virtual const char16_t* OwnerName() const = 0;
    virtual const char16_t* Qualifier() const = 0;

protected:
    ~ScopeOwner() = default;
};

// The name folded for comparisons (case and accents ignored).
std::u16string FoldName(const char16_t* name);

class SymbolTable : public TypeDescription {
public:
    explicit SymbolTable(const char16_t* name = nullptr);
    ~SymbolTable() override;

    uint64_t Size() const override { return instanceSize; }
    // A plain table writes nothing; a class scope writes its table.
    bool Write(CXMemoryStream& stream, uint32_t flags) const override;
    bool Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) override;
    const char16_t* Name() const override { return name.c_str(); }
    bool WriteTable(CXMemoryStream& stream, uint32_t flags) const;

    SymbolRecord* AddMember(const char16_t* memberName, uint8_t access, uint32_t offset, const TypeDesc& type);
    SymbolRecord* AddMethod(const char16_t* methodName, uint8_t access, uint32_t wordA, uint32_t wordB,
                            uint32_t methodKind);
    SymbolRecord* AddConstant(const char16_t* constantName, uint8_t access, const CXValue& value);
    virtual BaseRecord* AddBase(SymbolTable* base, uint8_t access, uint32_t offset);

    // `access` is the path's access on entry and the combined one on a hit.
    SymbolRecord* FindMember(const char16_t* memberName, uint32_t& access, bool exact,
                                     bool staticOnly = false);
    SymbolRecord* FindConstant(const char16_t* constantName, uint32_t& access, bool exact);
    SymbolRecord* FindMethod(const char16_t* methodName, uint32_t& access);
    SymbolRecord* FindMemberPlain(const char16_t* foldedName);
    SymbolTable* FindBase(const char16_t* baseName, uint32_t& access);
    bool FindBaseOffset(const SymbolTable* base, uint32_t& offset) const;

    virtual ScopeOwner* Owner() const { return nullptr; }
    virtual ScopeOwner* BoundClass() const { return nullptr; }
    // Whether `other` is this table or one of its bases, at any depth.
    bool Reaches(const SymbolTable* other) const;

    uint16_t kind = 0;
    std::u16string name;
    uint32_t headerWords[2] = {0, 0};
    uint32_t baseSize = 0;
    uint32_t instanceSize = 0;
    uint32_t staticSize = 0;
    std::vector<std::unique_ptr<BaseRecord>> bases;
    std::vector<std::unique_ptr<SymbolRecord>> members;
    std::vector<std::unique_ptr<SymbolRecord>> methods;
    std::vector<std::unique_ptr<SymbolRecord>> constants;
    SymbolRecord* constructor = nullptr;
    SymbolRecord* destructor = nullptr;

protected:
    struct Walk;
    virtual void BeforeLookup() {}

private:
    SymbolRecord* Find(SymbolKind which, const std::u16string& written, const std::u16string& folded,
                       uint32_t& access, bool exact, bool staticOnly, Walk& walk);
};

class ClassScope : public SymbolTable {
public:
    explicit ClassScope(const char16_t* name = nullptr) : SymbolTable(name) {}

    bool Write(CXMemoryStream& stream, uint32_t flags) const override { return WriteTable(stream, flags); }
    const char16_t* Name() const override { return GetFullName(); }
    bool WantsLengthPrefix(uint16_t code, uint32_t flags) const override;
    bool WriteLengthPrefixed(uint16_t code, CXMemoryStream& stream, uint32_t flags) const override;
    BaseRecord* AddBase(SymbolTable* base, uint8_t access, uint32_t offset) override;
    ScopeOwner* Owner() const override { return owner; }
    ScopeOwner* BoundClass() const override { return boundClass; }

    SymbolRecord* AddStructureMember(const char16_t* memberName, const TypeDesc& type);
    const char16_t* GetFullName() const;

    ScopeOwner* owner = nullptr;
    ScopeOwner* boundClass = nullptr;
    uint32_t memberEnd = 0;
    uint32_t hasMembers = 0;
    std::vector<SymbolTable*> baseScopes;

protected:
    void BeforeLookup() override;

private:
    mutable std::u16string fullName_;
};

}  // namespace compiler
