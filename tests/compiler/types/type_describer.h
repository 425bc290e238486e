// The description that decode_types.py gives of a stored type, made from a
// TypeDesc in memory: what a reader must rebuild from the writer's bytes.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_read_factory.h"
#include "values/value_type.h"

namespace typetest {

// Encodes each 16-bit unit by itself in one to three bytes. U+00E9 becomes C3 A9: the top bits 3
// go into C0, the low six bits 29 into 80.
inline std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        else out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return out;
}

inline std::string Hex(const uint8_t* bytes, size_t n) {
    std::string out;
    // Two digits and the NUL that snprintf adds.
    char two[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out += two;
    }
    return out;
}

// Gives the type and the raw data in hex, so an empty string of type 18 reads V18:0000, its NUL
// included. The size is asked first because the buffer has to exist before ReadData, which is
// skipped for size 0.
inline std::string DescribeValue(const CXValue& value) {
    if (value.Type() == 0) return "V0";
    uint32_t size = 0;
    value.type->GetDataSize(&value, &size);
    std::vector<uint8_t> bytes(size);
    if (size) value.type->ReadData(&value, bytes.data());
    return "V" + std::to_string(value.Type()) + ":" + Hex(bytes.data(), size);
}

// Declared ahead because DescribeTable and Describe call each other for nested structures.
std::string Describe(const compiler::TypeDesc& desc, const compiler::TypeDescription* current);

inline std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ";" : "") + parts[i];
    return out;
}

inline std::string DescribeTable(const compiler::SymbolTable& table) {
    std::vector<std::string> bases, members, methods, constants;
    for (const auto& base : table.bases)
        bases.push_back(Utf8(base->base->Name()) + "/" + std::to_string(base->access));
    // Passing this table as current is what ends the recursion for a member that refers back to
    // its own structure.
    for (const auto& m : table.members)
        members.push_back(Utf8(m->name) + "@" + std::to_string(m->offset) + "/" + std::to_string(m->access) + ":" +
                          Describe(m->type, &table));
    for (const auto& m : table.methods)
        methods.push_back(Utf8(m->name) + ":" + std::to_string(m->wordA) + "," + std::to_string(m->wordB) + "," +
                          std::to_string(m->methodKind) + "/" + std::to_string(m->access));
    for (const auto& c : table.constants)
        constants.push_back(Utf8(c->name) + "/" + std::to_string(c->access) + ":" + DescribeValue(c->value));
    // The text is compared letter for letter with the Python decoder's, so separators, section
    // order and number format must change in both places together.
    return Utf8(table.name) + "|" + std::to_string(table.headerWords[0]) + "," + std::to_string(table.headerWords[1]) +
           "|" + std::to_string(table.kind) + "|" + std::to_string(table.instanceSize) + "," +
           std::to_string(table.baseSize) + "|B[" + Join(bases) + "]|M[" + Join(members) + "]|F[" + Join(methods) +
           "]|C[" + Join(constants) + "]";
}

// Codes with a description behind them, such as 34, 36, 37 and 62, use it without a null check, so
// the caller must pass a complete descriptor. A null current means that no structure encloses the
// type.
inline std::string Describe(const compiler::TypeDesc& desc, const compiler::TypeDescription* current) {
    using namespace compiler;
    const uint16_t code = desc.code;
    const std::string number = std::to_string(code);
    switch (code) {
        case 13:
        case 21:
        case 22:
        case 23: return number + ":" + std::to_string(desc.Value());
        // Code 16 is reported as 19, and 110 below as 18, so a descriptor with either code of a
        // pair gives the same text.
        case 16: return desc.Value() ? "19:" + std::to_string(desc.Value()) : "19";
        case 19:
        case 28: return desc.Value() ? number + ":" + std::to_string(desc.Value()) : number;
        case 110: return "18";
        case 34:
        case 4130: {
            auto* array = static_cast<const ArrayDescription*>(desc.Description());
            std::string out = "A" + number + "[";
            // Only the first dimensionCount slots are meaningful. Dimensions 3 and 4 over strings
            // of length 5 give A34[3,4]<19:5>; with no dimension the brackets stay empty.
            for (uint32_t i = 0; i < array->dimensionCount; ++i)
                out += (i ? "," : "") + std::to_string(array->dimensions[i]);
            out += "]<" + Describe(array->elementType, nullptr) + ">";
            if (array->flags) out += "f" + std::to_string(array->flags);
            return out;
        }
        case 62: {
            auto* assoc = static_cast<const AssocArrayDescription*>(desc.Description());
            return "H<" + Describe(assoc->elementType, nullptr) + "," + std::to_string(assoc->keyType) + "," +
                   DescribeValue(assoc->defaultValue) + "," + std::to_string(assoc->options) + ">";
        }
        case 35:
        case 36:
        case 4132: {
            // Compares addresses, not names, and must come before the table is listed, or a self
            // reference would recurse without end.
            if (code == 4132 && current && desc.Description() == current) return "self";
            auto* table = static_cast<const SymbolTable*>(desc.Description());
            // A bound structure is reduced to its name only under code 36; under 35 or 4132 its
            // contents are listed.
            if (table->BoundClass() && code == 36) return "N36(" + Utf8(table->Name()) + ")";
            return "S" + number + "{" + DescribeTable(*table) + "}";
        }
        case 37:
        case 4133: return "N" + number + "(" + Utf8(desc.Description()->Name()) + ")";
        case 72:
        case 4168: {
            // Here the word itself is the class pointer, outside the counted descriptions, and it
            // may be null: code 72 with word 0 gives N72().
            auto* dotNet = reinterpret_cast<const DotNetClass*>(desc.word);
            return "N" + number + "(" + (dotNet ? Utf8(dotNet->ClassName()) : "") + ")";
        }
        default: return number;
    }
}

}  // namespace typetest
