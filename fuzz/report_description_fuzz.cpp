// Feeds arbitrary bytes, as the encoded block a description arrives in,
// to the description reader; a description read whole is written and read
// back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/report_description.h"
#include "report/elements/report_object.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

uint32_t ReadInto(report::ReportObject& report, const uint8_t* data, size_t size) {
    CXMemoryStream stream(1, 0, 64);
    stream.WriteEncoded(data, uint32_t(size));
    return report::ReadReportDescription(report, nullptr, stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = frame::CreateDefaultAllocator() && values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    if (!ready || size > 1 << 20) return 0;
    auto* report = new report::ReportObject();
    if (ReadInto(*report, data, size)) {
        std::vector<uint8_t> again;
        report::WriteReportDescription(*report, again);
        auto* copy = new report::ReportObject();
        ReadInto(*copy, again.data(), again.size());
        copy->Release();
    }
    report->Release();
    return 0;
}
