#include "vm/library/vm_module.h"

#include "platform/system/modules.h"

namespace vm {
namespace {
const int kAnchor = 0;  // any address inside this library
}

HMODULE ThisModule() {
    static HMODULE module = platform::modules::ModuleContaining(&kAnchor);
    return module;
}

}  // namespace vm
