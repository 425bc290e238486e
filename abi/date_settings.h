// The project's date format: the date mask, the seven day names separated
// by ";" (Monday first) and the twelve month names (January first).
#pragma once

namespace cabi {

struct DateSettings {
    const char16_t* mask;
    const char16_t* dayNames;
    const char16_t* monthNames;
};

static_assert(sizeof(DateSettings) == 24);

}  // namespace cabi
