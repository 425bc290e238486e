// The bar-code kinds of "CodeBarre" and the libzint symbology of each.
#pragma once
#include <cstdint>

namespace vm {

struct BarCodeKind {
    int32_t kind;
    int symbology;
    const char16_t* name;
    int32_t minLength;   // characters of the value
    int32_t maxLength;
    bool digitsOnly;
    bool square;         // two-dimensional: drawn as the largest square of the box
};

// Null for a kind the table lacks.
const BarCodeKind* FindBarCodeKind(int32_t kind);

}  // namespace vm
