// Reads arbitrary bytes as a stored type: the first byte gives the read
// flags (0 to 7), the rest goes through TypeDesc::Read with a factory that
// knows two scopes. Every description the read makes is counted; once the
// type and the factory are gone none may be left. A type read back is
// written, and the written form must read back to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compiler/symbols/access_rights.h"
#include "compiler/symbols/scope_read_factory.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "frame/streams/memory_stream.h"

namespace {

int gLive = 0;

template <typename Base>
struct Counted : Base {
    Counted() { ++gLive; }
    ~Counted() override { --gLive; }
};

class CountingFactory : public compiler::ScopeReadFactory {
public:
    compiler::ArrayDescription* CreateArray(bool) override { return new Counted<compiler::ArrayDescription>(); }
    compiler::SymbolTable* CreateStructureScope() override { return new Counted<compiler::ClassScope>(); }
    compiler::AssocArrayDescription* CreateAssocArray() override {
        return new Counted<compiler::AssocArrayDescription>();
    }
};

bool Written(const compiler::TypeDesc& type, CXMemoryStream& out) {
    return type.Write(out, 0, nullptr);
}

void ReadOnce(const uint8_t* data, size_t size, uint32_t flags) {
    auto* base = new compiler::ClassScope(u"Base");
    base->AddStructureMember(u"Id", compiler::TypeDesc(8, 0));
    auto* klass = new compiler::ClassScope(u"Client");
    CountingFactory factory;
    factory.Know(base);
    factory.Know(klass);
    CXMemoryStream stream;
    stream.Write(data, uint32_t(size));
    stream.Seek(0, 0);
    compiler::TypeDesc type;
    if (!type.Read(stream, flags, factory, nullptr)) return;
    CXMemoryStream first;
    if (!Written(type, first)) return;
    first.Seek(0, 0);
    compiler::TypeDesc again;
    if (!again.Read(first, 0, factory, nullptr)) return;
    CXMemoryStream second;
    if (!Written(again, second)) __builtin_trap();
    if (second.GetLength() != first.GetLength() ||
        std::memcmp(second.GetBuffer(), first.GetBuffer(), first.GetLength()) != 0)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 16) return 0;
    ReadOnce(data + 1, size - 1, data[0] & 7);
    if (gLive != 0) __builtin_trap();
    return 0;
}
