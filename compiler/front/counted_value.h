// The value a syntax-tree leaf carries: a literal's value, or a constant
// computed by later stages, in a script value cell. Reference counted; each
// leaf holds one reference.
#pragma once
#include <string>

#include "frame/object/ref_counted.h"
#include "values/value.h"

namespace compiler {

class CountedValue : public CXRefCounted {
public:
    CXValue value;
};

// A new counted value holding an empty cell, with no reference taken yet.
CountedValue* NewCountedValue();
// The text of a text value; empty for the other types.
std::u16string ValueText(const CXValue& value);

}  // namespace compiler
