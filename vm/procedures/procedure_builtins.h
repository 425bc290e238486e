// The evaluator's built-in functions: the data-file steps of a read-data
// event and a deliberate failure, named in French or English, each with the
// number of arguments it takes. A call finds its function when it is read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vm::procedures {

enum class BuiltinKind : uint8_t { ReadFirst, ReadNext, IsOut, Fail };

struct BuiltinFunction {
    std::u16string_view french;
    std::u16string_view english;
    size_t minimum, maximum;
    BuiltinKind kind;
};

// The built-in function of that name (either language, any case), or null.
const BuiltinFunction* FindBuiltin(std::u16string_view name);

}  // namespace vm::procedures
