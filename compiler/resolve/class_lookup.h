// Lookups in the scope of a class, structure or composed variable for the
// ':', '::' and '.' steps: each entry found becomes a copy of the candidate
// with its class member step, and with the report of its access check;
// a base class found instead extends the candidate itself.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class CandidateList;
class CodeGenContext;
class SourceSpan;
class SymbolTable;

struct ClassLookup {
    CodeGenContext& context;
    CandidateList& list;
    const char16_t* name;
    const SourceSpan* at;

    // ':' on a value of the class: members, constants and methods, then a
    // base class; `withObject` puts the object step before the member's.
    void Members(uint32_t index, AccessPath& path, SymbolTable& scope, bool withObject);
    // '::' on the class itself.
    void Globals(uint32_t index, SymbolTable& scope);
    // '.' on a composed variable: its members, without access checks.
    void ComposedMember(uint32_t index, SymbolTable& scope);
};

// The class, structure or composed variable that the path's current step
// is typed with, or null.
SymbolTable* ScopeOfCurrentStep(const AccessPath& path);

}  // namespace compiler
