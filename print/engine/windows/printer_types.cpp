#include "print/engine/windows/printer_types.h"

#include <vector>

#include "abi/page_object.h"
#include "abi/vm_host.h"
#include "print/engine/print_vm_objects.h"

namespace print {

// The page object answers 0 for a buffer too small: the buffer grows up to
// this many characters.
constexpr uint32_t kLargestTypeList = 65536;

CXString PrinterTypesText() {
    cabi::IXVMHost* vm = VmInterface();
    auto* page = vm ? static_cast<cabi::PageObject*>(
                          vm->CreateVMObject(cabi::kPageObjectPcl, 0, cabi::kPageObjectClass, nullptr))
                    : nullptr;
    if (!page) return CXString();
    CXString types;
    for (uint32_t size = 1024; size <= kLargestTypeList; size *= 4) {
        std::vector<char16_t> buffer(size, 0);
        if (!page->GetPrinterTypes(buffer.data(), size)) continue;
        types = CXString(buffer.data());
        break;
    }
    page->Release();
    return types;
}

}  // namespace print
