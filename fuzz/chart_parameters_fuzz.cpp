// LoadParameters on any text: the settings change or stay, never a crash;
// what loads saves again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "abi/component_proxy.h"
#include "chart/component/chart_manager.h"
#include "vm/binding/vm_host.h"

// Decodes each input as little-endian UTF-16 text, loads it as parameters into the chart named
// "f", hands that chart's pending state to its current one and saves. One manager serves the whole
// process, so settings left by one input are still there for the next.
extern "C" void* pQueryProxy(uint32_t id);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static chart::ChartManager* manager = [] {
        auto* object = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
        object->SetVMHost(&vm::TheVMHost());
        object->Start();
        auto* made = static_cast<chart::ChartManager*>(object);
        made->CreateChart(u"f", 0, false);
        return made;
    }();
    std::u16string text;
    // Bytes 41 00 give u'A'; an odd last byte is dropped.
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(char16_t(data[i] | data[i + 1] << 8));
    manager->LoadParameters(u"f", text.c_str());
    (*manager->Charts().Find(u"f"))->Current().TakeOver((*manager->Charts().Find(u"f"))->Pending());
    manager->SaveParameters(u"f");
    return 0;
}
