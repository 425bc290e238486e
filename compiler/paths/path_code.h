// Access-path code: the byte code that reaches what a resolved path names,
// then reads it, stores into it, updates it in place or takes its address.
// Errors are reported at the step's position and emission goes on.
//
// Step fields the code reads: variables (8, 9, 97) keep their slot in arg A
// and, for 9, the storage class in arg B; 9 with class 76 has arg B 76 and
// `secondName` non-empty when its owner is of kind 77; members (54) keep
// their class name in `secondName`; windows (41, 43) their owner's kind in
// arg B and its name in `secondName`; flagged items (26) arg B set; items
// named by name (28) whether they are a key in arg B (loop_keys.h); indexed
// steps, substrings and MesParametres their expressions in the index groups.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class CodeGenContext;

namespace path_flag {
inline constexpr uint32_t kReference = 1;         // a reference, no value fetch
inline constexpr uint32_t kControlUnread = 2;     // EmitMemberAccess: a control stays unread
inline constexpr uint32_t kCallTarget = 8;        // the last call is not emitted
inline constexpr uint32_t kItemsByName = 16;      // items and external names by name
inline constexpr uint32_t kFileAccepted = 32;     // a file, query or link as last step is fine
inline constexpr uint32_t kWindowsByName = 64;    // windows, pages and reports by qualified name
inline constexpr uint32_t kFileByName = 128;      // a file, query, link or connection by name
inline constexpr uint32_t kStoreCall = 0x200000;  // seen by the call emitters only
}  // namespace path_flag

// The code up to the last step; the path's current step is left on it.
int32_t EmitPathRead(CodeGenContext& context, AccessPath& path, uint32_t flags);
// EmitPathRead, then the value (or the reference) of the last step.
int32_t EmitMemberAccess(CodeGenContext& context, AccessPath& path, uint32_t flags);
// EmitPathRead, then the store of the value on the stack into the last step.
int32_t EmitPathStore(CodeGenContext& context, AccessPath& path, bool callStore);
// Operation codes: 38 "++", 39 "--", 12 "+=", 13 "-=", 7 with `operand` as second byte.
int32_t EmitPathUpdate(CodeGenContext& context, AccessPath& path, uint32_t operation, uint32_t operand);
// The "&" operator.
int32_t EmitPathAddress(CodeGenContext& context, AccessPath& path);
// 77, then form 3 and an empty name for a name starting with ".", else form 2 and the name.
int32_t EmitElementNameRef(CodeGenContext& context, const char16_t* name);

}  // namespace compiler
