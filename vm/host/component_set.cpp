#include "vm/host/component_set.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/system/library_names.h"
#include "platform/system/modules.h"

namespace vm {
namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

std::string LoadedPath(HMODULE module) {
    link_map* map = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
    return map->l_name;
}

}  // namespace

ComponentSet::~ComponentSet() {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        it->binding.reset();
        FreeLibrary(it->module);
    }
}

bool ComponentSet::LoadAll(std::vector<std::string>& errors) {
    bool all = true;
    for (const auto& row : platform::LibraryNames()) {
        if (row.kind != platform::LibraryKind::Component) continue;
        HMODULE module = LoadLibraryW(row.windowsName);
        if (!module) {
            errors.push_back(Narrow(row.windowsName) + ": " + platform::modules::LastLoadError());
            all = false;
            continue;
        }
        std::string error;
        auto binding = ComponentBinding::Load(row.windowsName, BindOptions{}, &error);
        if (!binding) {
            errors.push_back(Narrow(row.windowsName) + ": " + error);
            all = false;
        }
        components_.push_back({row.windowsName, row.fileName, LoadedPath(module), module, std::move(binding)});
    }
    return all;
}

}  // namespace vm
