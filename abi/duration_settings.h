// The project's duration format: the duration mask.
#pragma once

namespace cabi {

struct DurationSettings {
    const char16_t* mask;
};

static_assert(sizeof(DurationSettings) == 8);

}  // namespace cabi
