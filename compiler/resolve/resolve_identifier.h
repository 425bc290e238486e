// ResolveIdentifier: the syntax subtree of an identifier expression becomes
// an access path. Every plausible reading is kept as a candidate while the
// operators after the leading name are applied; the best reading is
// returned, with its reports listed (or handed to the caller).
#pragma once
#include <cstdint>

namespace cabi {
class IProgramElement;
}

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;
struct DeclaredName;

struct ResolveOptions {
    bool write = false;        // a target that may be written
    bool lateBinding = false;  // names no lookup finds may become external names
    uint32_t* configurationFlag = nullptr;         // set to 1 for the report 307
    cabi::IProgramElement** errorOut = nullptr;    // receives the report instead of the list
};

// One reference for the caller, or null when the expression is in error.
AccessPath* ResolveIdentifier(CodeGenContext& context, const AstNode* node, const ResolveOptions& options);

// {0, kind, 0} of a declared name.
bool FindDeclaredKind(CodeGenContext& context, const char16_t* name, uint32_t out[3]);

}  // namespace compiler
