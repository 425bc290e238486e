// The project's time format: the AM and PM texts and the time mask.
#pragma once

namespace cabi {

struct TimeSettings {
    const char16_t* amText;
    const char16_t* pmText;
    const char16_t* mask;
};

static_assert(sizeof(TimeSettings) == 24);

}  // namespace cabi
