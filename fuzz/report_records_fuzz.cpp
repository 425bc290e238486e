// Feeds arbitrary bytes to the block reader (and so to the control, type
// part and item description readers) at the version the first byte picks;
// a record read whole is written and read back.
#include <cstddef>
#include <cstdint>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = frame::CreateDefaultAllocator() && values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    if (!ready || size < 1 || size > 1 << 20) return 0;
    auto* report = new report::ReportObject();
    report->descriptionVersion = uint16_t(55 + data[0] % 7);
    CXMemoryStream stream(1, 0, 64);
    stream.Write(data + 1, uint32_t(size - 1));
    stream.Seek(0, 0);
    auto* block = new report::BlockObject(report);
    report->AppendBlock(block);
    if (block->ReadRecord(stream)) {
        CXMemoryStream again(1, 0, 64);
        block->WriteRecord(again);
        again.Seek(0, 0);
        report->descriptionVersion = report::kDescriptionVersion;
        auto* copy = new report::BlockObject(report);
        report->AppendBlock(copy);
        copy->ReadRecord(again);
    }
    report->Release();
    return 0;
}
