// The components the host drives: every component of the library table,
// loaded through the platform's loader (RTLD_LOCAL) and bound as the VM
// binds them, then unbound and unloaded, last first, when the set goes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "vm/binding/component_binding.h"

namespace vm {

struct LoadedComponent {
    std::u16string windowsName;  // "Tabulon.DLL"
    std::string fileName;        // "libTabulon.so"
    std::string path;            // the file the loader opened
    HMODULE module = nullptr;
    std::unique_ptr<ComponentBinding> binding;
};

class ComponentSet {
public:
    ComponentSet() = default;
    ComponentSet(const ComponentSet&) = delete;
    ComponentSet& operator=(const ComponentSet&) = delete;
    ~ComponentSet();

    // Loads and binds every component; answers false, with one line per
    // library in `errors`, when any fails (the others stay loaded).
    bool LoadAll(std::vector<std::string>& errors);

    const std::vector<LoadedComponent>& components() const { return components_; }

private:
    std::vector<LoadedComponent> components_;
};

}  // namespace vm
