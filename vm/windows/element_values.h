// The window engine's value sinks and sources for a series' element
// interface: a sink that keeps what it was given as text, and a source
// that gives one value, refusing the types it is not.
#pragma once
#include <cstdint>
#include <string>

#include "abi/chart_control.h"

namespace vm {

class TextSink final : public cabi::ChartValueSink {
public:
    uint32_t PutInteger(int32_t value) override;
    uint32_t PutText(const char16_t* text) override;
    uint32_t PutBoolean(uint32_t value) override;
    uint32_t PutReal(double value) override;

    std::string text;  // "integer 5", "text ...", "boolean 1", "real 2.5"
};

class OneValueSource final : public cabi::ChartValueSource {
public:
    enum Kind { Unsigned, Text, Integer, Boolean };
    OneValueSource(Kind kind, int64_t number, std::u16string text = u"")
        : kind_(kind), number_(number), text_(std::move(text)) {}

    uint32_t ReadUnsigned(uint32_t* out, uint32_t* error) override;
    uint32_t ReadText(const char16_t** out, uint32_t* error) override;
    uint32_t ReadInteger(int32_t* out, uint32_t* error) override;
    uint32_t ReadBoolean(uint32_t* out, uint32_t* error) override;

    // The error word a refused read leaves.
    static constexpr uint32_t kWrongType = 105;

private:
    bool Is(Kind kind, uint32_t* error) const;

    Kind kind_;
    int64_t number_;
    std::u16string text_;
};

}  // namespace vm
