// The descriptions of arrays and associative arrays.
//
// Array byte form: u8 dimension count, a u32 per dimension, the element
// type; the length-prefixed form adds the u32 flags word.
// Associative-array byte form: u32 version 1, then a length block holding
// the element type, the u32 key type, the default value (value-cell form)
// and the u32 options.
#pragma once
#include <array>
#include <cstdint>

#include "compiler/types/type_desc.h"
#include "compiler/types/type_description.h"
#include "values/value.h"

namespace compiler {

class AstNode;

class ArrayDescription : public TypeDescription {
public:
    static constexpr uint32_t kMaxDimensions = 10;

    uint64_t Size() const override;
    bool Write(CXMemoryStream& stream, uint32_t flags) const override;
    bool Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) override;
    bool WantsLengthPrefix(uint16_t code, uint32_t flags) const override;
    bool WriteLengthPrefixed(uint16_t code, CXMemoryStream& stream, uint32_t flags) const override;
    bool ReadLengthPrefixed(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory,
                            uint32_t blockEnd) override;

    TypeDesc elementType;
    uint32_t elementSize = 0;
    uint32_t dimensionCount = 0;
    std::array<uint32_t, kMaxDimensions> dimensions{};
    std::array<const AstNode*, kMaxDimensions> dimensionExpressions{};
    uint32_t flags = 0;  // bit 0: declared with the local marker

private:
    bool ReadBody(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory);
};

// Equal element types and dimension counts; the sizes are not compared.
bool ArrayDescriptionsEqual(const TypeDescription* a, const TypeDescription* b);

class AssocArrayDescription : public TypeDescription {
public:
    static constexpr uint32_t kVersion = 1;

    AssocArrayDescription();
    uint64_t Size() const override { return 0; }
    bool Write(CXMemoryStream& stream, uint32_t flags) const override;
    bool Read(CXMemoryStream& stream, uint32_t flags, TypeReadFactory& factory) override;

    TypeDesc elementType;
    uint32_t keyType = 19;
    CXValue defaultValue;
    uint32_t options = 0;
    uint32_t initialSize = 0;
    // Options, default value, initial size and key type computed at run time.
    std::array<const AstNode*, 4> optionExpressions{};
};

}  // namespace compiler
