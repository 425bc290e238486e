// The candidates of a leading name: the lookup cache, the reserved
// identifiers, the built-in names of the registry, the declared names, the
// running program's name source, and the fallback to a name left for the
// run time.
#pragma once
#include <cstdint>
#include <string>

namespace compiler {

class CandidateList;
class CodeGenContext;
class SourceSpan;

namespace lookup_kind {
inline constexpr int32_t kBuiltinConstant = 2;
inline constexpr int32_t kConstantKind4 = 4;
inline constexpr int32_t kBuiltinFunction = 13;
inline constexpr int32_t kClass = 73;
inline constexpr int32_t kExternalName = 81;
inline constexpr int32_t kBuiltinVariable = 93;
inline constexpr int32_t kKnownOtherwise = 94;
inline constexpr int32_t kExternalDeclaration = 112;
inline constexpr int32_t kConstantKind129 = 129;
}  // namespace lookup_kind

// Fixed widths, so that the class and the sub-class never run together.
std::u16string LookupCacheKey(const CodeGenContext& context, bool lateBinding, const char16_t* name);
// The same key written over `key`, whose storage is kept.
void WriteLookupCacheKey(const CodeGenContext& context, bool lateBinding, const char16_t* name, std::u16string& key);

// Adds the candidates of the name at the position; the first one's kind.
int32_t LookupName(CodeGenContext& context, CandidateList& list, const char16_t* name, const SourceSpan* position);

}  // namespace compiler
