// Lookups in the declared names of the code element being compiled: an
// entry of one kind, a label, and the entry a name refers to where it is
// used (a local counter only inside its loop).
#pragma once
#include <cstdint>

namespace compiler {

class CodeGenContext;
struct DeclaredName;

namespace symbol_kind {
inline constexpr int32_t kLabel = 55;
inline constexpr int32_t kHidden = 116;
inline constexpr int32_t kFallback = 115;
inline constexpr int32_t kLocalCounter = 121;
}  // namespace symbol_kind

const DeclaredName* FindSymbolOfKind(CodeGenContext& context, const char16_t* name, int32_t kind);
const DeclaredName* FindLabel(CodeGenContext& context, const char16_t* name);
const DeclaredName* FindVisibleSymbol(CodeGenContext& context, const char16_t* name, bool acceptFallback);

}  // namespace compiler
