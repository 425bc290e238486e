// The tables the VM reads from a component through InfoComposante.
// Names are NUL-terminated code page 1252 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cabi {

// A script-call handler: the VM's call record, the component object the
// call is routed to, and the array of argument pointers.
using Handler = uint32_t (*)(void* callRecord, void* componentObject, void** args);

// Bit 0x80 of `count` marks a syntax that takes further arguments.
struct SyntaxRecord {
    Handler handler;
    uint16_t params[11];
    uint8_t count;
    uint8_t result;
};

constexpr uint8_t kSyntaxVariadic = 0x80;

// `id`: bits 24-31 number of syntaxes, bits 16-23 component number,
// bits 0-15 index.
struct ScriptFunctionRecord {
    const char* french;
    const char* english;
    uint32_t flags;
    uint32_t id;
    const SyntaxRecord* syntaxes;
};

// `kind`: the component number in bits 0-7, and 0x800 for an integer in
// `value`, 0xC00 for an eight-byte real that lies `value` bytes after the
// record's start, neither for a constant not available on the platform.
struct ConstantRecord {
    const char* french;
    const char* english;
    uint32_t flags;
    uint32_t value;
    uint32_t kind;
};

constexpr uint32_t kConstantInteger = 0x800;
constexpr uint32_t kConstantReal = 0xC00;

inline double RealConstant(const ConstantRecord& constant) {
    double value;
    std::memcpy(&value, reinterpret_cast<const char*>(&constant) + constant.value, sizeof value);
    return value;
}

struct PropertyRecord {
    const char* french;
    const char* english;
    uint32_t flags;
    uint32_t id;
};

constexpr uint32_t FunctionId(uint32_t syntaxCount, uint32_t component, uint32_t index) {
    return (syntaxCount << 24) | (component << 16) | index;
}

static_assert(sizeof(SyntaxRecord) == 32);
static_assert(sizeof(ScriptFunctionRecord) == 32);
static_assert(sizeof(ConstantRecord) == 32);
static_assert(sizeof(PropertyRecord) == 24);

}  // namespace cabi
