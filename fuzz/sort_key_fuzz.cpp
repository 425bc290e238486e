// Keys random cells: stored values read from the bytes, keyed as their own
// type and converted to every type, with the options of the first two bytes.
#include <cstddef>
#include <cstdint>

#include "frame/memory/allocator_settings.h"
#include "frame/streams/memory_stream.h"
#include "report/run/sort_key.h"
#include "values/value.h"
#include "values/value_stream.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = frame::CreateDefaultAllocator() && values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    if (!ready || size < 2 || size > 1 << 14) return 0;
    const uint16_t options = uint16_t(data[0] | data[1] << 8);
    CXMemoryStream stream;
    stream.Write(data + 2, uint32_t(size - 2));
    stream.Seek(0, 0);
    for (int round = 0; round < 8 && stream.GetPosition() < stream.GetLength(); ++round) {
        CXValue value;
        if (!values::ReadValue(stream, value)) break;
        for (uint16_t type = 0; type <= 31; ++type) report::SortKey(value, type, options);
    }
    return 0;
}
