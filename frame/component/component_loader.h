// Loading another component library by file name and binding its entry
// points by name, and opening or closing that component's link.
#pragma once
#include <cstdint>

#include "abi/component_exports.h"

namespace frame {

struct ComponentLink {
    void* module;
    cabi::QueryProxyFn queryProxy;
    cabi::QueryProxyExFn queryProxyEx;
    cabi::DeclareProxyFn declareProxy;
    cabi::CommandeComposanteFn command;
};

constexpr uint32_t kComponentPathSize = 260;

// Folder B, then folder A, else the bare name; 1 when the file is there.
// `path` (kComponentPathSize units) is always set.
uint32_t BuildComponentPath(char16_t* path, const char16_t* fileName, const char16_t* folderA,
                            const char16_t* folderB);
// 1 when the library loaded and its entries were looked up; else the
// link's module is null.
uint32_t LoadComponent(ComponentLink& link, const char16_t* fileName, uintptr_t spare, const char16_t* folderA,
                       const char16_t* folderB);
void BindCommandeComposante(ComponentLink& link);
// A link to this component itself.
void InitSelfLink(ComponentLink& link, void* module, cabi::QueryProxyFn query);
// Opens the other component's link with no VM module; 1 when it has no
// Execution entry.
uint32_t OpenComponentExecution(const ComponentLink& link);
uint32_t CloseComponentExecution(const ComponentLink& link);
// The result of FreeLibrary; the link is cleared.
uint32_t UnloadComponent(ComponentLink& link);

}  // namespace frame
