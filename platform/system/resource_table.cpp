// Every attached block, keyed by the dynamic linker's record of the library
// that holds its registration.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/module_registry.h"
#include "platform/system/resources.h"

namespace platform {
namespace {

// A resource type or name: a number or an upper-cased text.
using ResourceKey = std::variant<uint32_t, std::u16string>;

ResourceKey KeyOf(LPCWSTR id) {
    if (IS_INTRESOURCE(id)) return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(id));
    std::u16string text(id);
    if (text.size() > 1 && text[0] == u'#' &&
        std::all_of(text.begin() + 1, text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) &&
        text.size() <= 6) {
        uint32_t number = 0;
        for (size_t i = 1; i < text.size(); ++i) number = number * 10 + (text[i] - u'0');
        if (number <= 0xFFFF) return number;
    }
    for (auto& c : text)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    return text;
}

struct Resource {
    const ModuleResource* owner;
    void* linkMap;
    ResourceKey type;
    ResourceKey name;
    const void* data;
    size_t size;
};

struct ResourceTable {
    std::mutex lock;
    std::vector<Resource*> resources;
};

ResourceTable& Table() {
    static auto* table = new ResourceTable;
    return *table;
}

void* LinkMapHolding(const void* address) {
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP)) return nullptr;
    return map;
}

// The block behind a resource handle, if it is still attached.
std::optional<Resource> Attached(HRSRC handle) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto& list = table.resources;
    auto it = std::find(list.begin(), list.end(), static_cast<Resource*>(handle));
    if (it == list.end()) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return std::nullopt;
    }
    return **it;
}

}  // namespace

ModuleResource::ModuleResource(LPCWSTR type, LPCWSTR name, const void* data, size_t size) {
    auto* resource = new Resource{this, LinkMapHolding(this), KeyOf(type), KeyOf(name), data, size};
    auto& table = Table();
    std::lock_guard guard(table.lock);
    table.resources.push_back(resource);
}

ModuleResource::~ModuleResource() {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto& list = table.resources;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->owner != this) {
            ++it;
            continue;
        }
        delete *it;
        it = list.erase(it);
    }
}

}  // namespace platform

using namespace platform;

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    void* map = modules::LinkMap(module);
    if (!map || !name || !type) {
        SetLastError(map ? ERROR_INVALID_PARAMETER : ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const ResourceKey typeKey = KeyOf(type), nameKey = KeyOf(name);
    auto& table = Table();
    std::lock_guard guard(table.lock);
    DWORD error = ERROR_RESOURCE_DATA_NOT_FOUND;
    for (Resource* resource : table.resources) {
        if (resource->linkMap != map) continue;
        error = std::max(error, ERROR_RESOURCE_TYPE_NOT_FOUND);
        if (resource->type != typeKey) continue;
        error = ERROR_RESOURCE_NAME_NOT_FOUND;
        if (resource->name == nameKey) return resource;
    }
    SetLastError(error);
    return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC handle) {
    auto resource = Attached(handle);
    return resource ? const_cast<void*>(resource->data) : nullptr;
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC handle) {
    auto resource = Attached(handle);
    return resource ? static_cast<DWORD>(resource->size) : 0;
}
