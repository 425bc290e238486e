// The value a syntax-tree leaf carries: a literal's value, or a constant
// computed by later stages, in a script value cell. Reference counted; each
// leaf holds one reference.
#pragma once
#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "compiler/front/block_pool.h"
#include "frame/object/ref_counted.h"
#include "values/value.h"

namespace compiler {

// Its block comes from the tree's pool, like the leaf that holds it; the
// failure hook is not asked, as for any value cell.
class CountedValue final : public CXRefCounted {
public:
    static void* operator new(size_t size, const std::nothrow_t&) noexcept { return PoolAllocateBlock(size); }
    static void operator delete(void* memory, size_t size) noexcept { PoolFree(memory, size); }

    CXValue value;
};

// A new counted value holding an empty cell, with no reference taken yet.
CountedValue* NewCountedValue();
// The text of a text value; empty for the other types.
std::u16string ValueText(const CXValue& value);
// The same where the value keeps it, valid until the value or its type's
// next text changes.
std::u16string_view ValueTextView(const CXValue& value);
// The same as a text ending with a NUL, for callers that need no length.
const char16_t* ValueTextData(const CXValue& value);

}  // namespace compiler
