// The compiled-code block: one contiguous little-endian block.
//
//   header (84 bytes)
//     +0  u16 0x0CB1, u16 400 (code format version)
//     +4  code section      +8  auxiliary section A (0)  +12 name table (0 when empty)
//     +16 line table        +20 element references        +24 end marker
//     +28 name reference to the element's name (8 bytes)
//     +36 request words 3, 4   +44 request word 5   +48 0xFFFFFFFF, 0xFFFFFFFF
//     +56 call references   +60 end-code label   +64 error handler   +68 exception handler
//         (the last three relative to the first code byte, 0 when absent)
//     +72 auxiliary section B (0)   +76 0   +80 0
//   code section   u16 0xDEC0, u32 length (from the marker to the final 0x00),
//                  code, 0x00, then the variable trailer up to u16 0x0CED
//   sections       ABAB (BABA...), D1CA ... AC1D, D1FF ... FF1D, 0F10 (01F0...)
//                  in modes 0 and 2, B0DE ... ED0B, ADAD (DADA...), 1BC0
// The element-reference and call sections start on a multiple of 4 (0xAA
// padding) and the block ends on one.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "compiler/codegen/element_reference.h"
#include "compiler/codegen/line_record.h"

namespace compiler {

class CodeBuffer;
struct CompileBuffers;
struct TypedValue;

enum class CompileMode : uint32_t { DynamicCode = 0, Watch = 1, ExternalLanguage = 2, WatchWithFlag = 3 };

namespace marker {
inline constexpr uint16_t kBlock = 0x0CB1, kCode = 0xDEC0, kTrailer = 0xFAFA, kTrailerEnd = 0xAEAE;
inline constexpr uint16_t kGlobals = 0xADAD, kLocals = 0xAFAF, kCodeEnd = 0x0CED;
inline constexpr uint16_t kAuxiliaryA = 0xBABA, kAuxiliaryAEnd = 0xABAB;
inline constexpr uint16_t kElements = 0xD1CA, kElementsEnd = 0xAC1D;
inline constexpr uint16_t kCalls = 0xD1FF, kCallsEnd = 0xFF1D;
inline constexpr uint16_t kAuxiliaryB = 0x01F0, kAuxiliaryBEnd = 0x0F10;
inline constexpr uint16_t kLines = 0xB0DE, kLinesEnd = 0xED0B;
inline constexpr uint16_t kNames = 0xDADA, kNamesEnd = 0xADAD;
inline constexpr uint16_t kEnd = 0x1BC0;
inline constexpr uint8_t kPadding = 0xAA;
}  // namespace marker

inline constexpr uint16_t kCodeFormatVersion = 400;

// The words of the compile request the block copies.
struct BlockRequest {
    const char16_t* elementName = nullptr;  // word 0
    const char16_t* secondName = nullptr;   // word 2
    uint32_t word3 = 0, word4 = 0;
    uint32_t word5 = 0;  // upper 16 bits: the element kind
    uint32_t word6 = 0;
    uint32_t word7 = 0;
};

struct BlockVariable {
    std::u16string name;
    uint32_t index = 0;
    uint32_t storageSize = 0;
    // Its declaration's, serialised into the block as it is written: the
    // compile that declared it outlives the block's content.
    const TypedValue* typedValue = nullptr;
};

struct BlockParameter {
    uint32_t variableIndex = 0;
    uint32_t modeWord = 0;  // 1 for a parameter declared as a local variable
};

inline constexpr uint32_t kCallByName = 1u << 30;

struct CallReference {
    uint32_t words[4] = {};  // kCallByName in the first: by name
    std::u16string name;
};

// What the code compilers leave for the block writer.
struct CodeBlockContent {
    CompileMode mode = CompileMode::DynamicCode;
    BlockRequest request;
    std::vector<BlockVariable> globals;
    std::vector<BlockVariable> locals;
    std::vector<BlockParameter> parameters;
    // Declared or not, every parameter of the header counts.
    uint32_t parameterCount = 0;
    uint32_t optionalCount = 0;
    std::vector<ElementReference> elements;
    std::vector<CallReference> calls;
    std::vector<LineRecord> lines;
    uint8_t optionBits = 1;
    bool returnsValue = false;        // return modes 2 and 3
    bool valueOnEveryPath = true;     // a value assignment reached the end of every path
    uint32_t endCodeLabel = 0;        // from the first code byte; 0 when none
    uint32_t errorHandler = 0;
    uint32_t exceptionHandler = 0;

    // The state of a new one, the vectors' room kept: the defaults are the
    // members' own.
    void Clear() {
        CodeBlockContent fresh;
        const auto keepRoom = [](auto& room, auto& into) {
            room.clear();
            into.swap(room);
        };
        keepRoom(globals, fresh.globals);
        keepRoom(locals, fresh.locals);
        keepRoom(parameters, fresh.parameters);
        keepRoom(elements, fresh.elements);
        keepRoom(calls, fresh.calls);
        keepRoom(lines, fresh.lines);
        *this = std::move(fresh);
    }
};

// Writes the code between the section's length word and its final 0x00.
// `firstCode` is the offset of the first code byte. Answers 0 on failure.
using CodeEmitter = std::function<int32_t(CompileBuffers& buffers, CodeBlockContent& content, uint32_t firstCode)>;
// Reports a compiler code at no position (information 838).
using BlockReporter = std::function<void(uint32_t code)>;

// Writes the whole block of the content's mode into the emptied buffers.
// Answers 1, or 0 when a buffer could not grow: the block is then not valid.
int32_t WriteCodeBlock(CompileBuffers& buffers, CodeBlockContent& content, const CodeEmitter& emitCode,
                       const BlockReporter& report);

// Appends a u32 byte count and the bytes.
int32_t EmitBlob(CodeBuffer& code, const uint8_t* bytes, uint32_t size);

}  // namespace compiler
