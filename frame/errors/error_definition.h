// Error definitions: a component's table (gstErrorDef) turns an error
// identifier into a message number, a display code and a severity.
#pragma once
#include <cstdint>

namespace frame {

struct ErrorDefinition {
    uint32_t id;
    uint32_t message;
    uint32_t displayCode;
    uint32_t severity;
};

static_assert(sizeof(ErrorDefinition) == 16);

// This component's definition of the identifier, searched from the first
// row (by halving when the descriptor says the rows are sorted); null when
// the table has none.
const ErrorDefinition* FindErrorDefinition(uint32_t id);

}  // namespace frame
