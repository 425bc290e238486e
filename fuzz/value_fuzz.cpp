// Feeds arbitrary bytes to the value readers: as stored values read from a
// memory stream, and as a UTF-16 text that a cell infers a value from and
// that the VM converts to every type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/component/component_descriptor.h"
#include "frame/memory/allocator_settings.h"
#include "frame/streams/memory_stream.h"
#include "values/value.h"
#include "values/value_stream.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{0, u"ValueFuzz.DLL", u"1.0", "VALUEFUZZ"};
    return descriptor;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = frame::CreateDefaultAllocator() && values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    if (!ready || size > 1 << 16) return 0;
    CXMemoryStream stream;
    stream.Write(data, uint32_t(size));
    stream.Seek(0, 0);
    for (int round = 0; round < 32 && stream.GetPosition() < stream.GetLength(); ++round) {
        CXValue value;
        if (!values::ReadValue(stream, value)) break;
    }
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(char16_t(data[i] | data[i + 1] << 8));
    CXValue inferred;
    CXValue::InferFromText(text.c_str(), &inferred);
    for (uint16_t code = 1; code <= 30; ++code) {
        CXValue cell;
        CXValue::SetType18(&cell, text.c_str());
        CXValue::ConvertTo(&cell, code);
        CXValue back(cell);
        CXValue::ConvertTo(&back, 18);
    }
    return 0;
}
