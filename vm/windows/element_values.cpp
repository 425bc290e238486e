#include "vm/windows/element_values.h"

#include <cstdio>

namespace vm {

uint32_t TextSink::PutInteger(int32_t value) {
    text = "integer " + std::to_string(value);
    return 1;
}

uint32_t TextSink::PutText(const char16_t* value) {
    text = "text ";
    for (const char16_t* c = value; c && *c; ++c) text += *c < 0x80 ? char(*c) : '?';
    return 1;
}

uint32_t TextSink::PutBoolean(uint32_t value) {
    text = "boolean " + std::to_string(value);
    return 1;
}

uint32_t TextSink::PutReal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "real %g", value);
    text = buffer;
    return 1;
}

bool OneValueSource::Is(Kind kind, uint32_t* error) const {
    if (kind_ == kind) return true;
    if (error) *error = kWrongType;
    return false;
}

uint32_t OneValueSource::ReadUnsigned(uint32_t* out, uint32_t* error) {
    if (!Is(Unsigned, error) || !out) return 0;
    *out = uint32_t(number_);
    return 1;
}

uint32_t OneValueSource::ReadText(const char16_t** out, uint32_t* error) {
    if (!Is(Text, error) || !out) return 0;
    *out = text_.c_str();
    return 1;
}

uint32_t OneValueSource::ReadInteger(int32_t* out, uint32_t* error) {
    if (!Is(Integer, error) || !out) return 0;
    *out = int32_t(number_);
    return 1;
}

uint32_t OneValueSource::ReadBoolean(uint32_t* out, uint32_t* error) {
    if (!Is(Boolean, error) || !out) return 0;
    *out = number_ != 0;
    return 1;
}

}  // namespace vm
