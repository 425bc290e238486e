#include "frame/component/component_loader.h"

#include "abi/component_codes.h"
#include "abi/vm_link_records.h"
#include "frame/component/module_state.h"
#include "frame/text/text_copy.h"
#include "platform/files/file_api.h"
#include "platform/system/modules.h"

namespace frame {
namespace {

bool IsExistingFile(const char16_t* path) {
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// folder, a backslash unless it ends with one, the name.
void JoinPath(char16_t* path, const char16_t* folder, const char16_t* fileName) {
    nCopyText(path, kComponentPathSize, folder);
    int32_t length = TextLength(path);
    if (length && path[length - 1] != u'\\') nAppendText(path, kComponentPathSize, u"\\");
    nAppendText(path, kComponentPathSize, fileName);
}

}  // namespace

uint32_t BuildComponentPath(char16_t* path, const char16_t* fileName, const char16_t* folderA,
                            const char16_t* folderB) {
    if (folderB && *folderB) {
        JoinPath(path, folderB, fileName);
        if (IsExistingFile(path)) return 1;
    }
    if (folderA && *folderA) {
        JoinPath(path, folderA, fileName);
        return IsExistingFile(path) ? 1 : 0;
    }
    nCopyText(path, kComponentPathSize, fileName);
    return 0;
}

uint32_t LoadComponent(ComponentLink& link, const char16_t* fileName, uintptr_t spare, const char16_t* folderA,
                       const char16_t* folderB) {
    char16_t path[kComponentPathSize];
    BuildComponentPath(path, fileName, folderA, folderB);
    link = {};
    link.module = LoadLibraryW(path);
    if (!link.module) return 0;
    link.queryProxy = platform::modules::EntryPoint<cabi::QueryProxyFn>(link.module, cabi::kQueryProxy);
    link.queryProxyEx = platform::modules::EntryPoint<cabi::QueryProxyExFn>(link.module, cabi::kQueryProxyEx);
    link.declareProxy = platform::modules::EntryPoint<cabi::DeclareProxyFn>(link.module, cabi::kDeclareProxy);
    BindCommandeComposante(link);
    return 1;
}

void BindCommandeComposante(ComponentLink& link) {
    link.command = platform::modules::EntryPoint<cabi::CommandeComposanteFn>(link.module, cabi::kCommandeComposante);
}

void InitSelfLink(ComponentLink& link, void* module, cabi::QueryProxyFn query) {
    link.module = module;
    link.queryProxy = query;
    link.queryProxyEx = nullptr;
    link.declareProxy = &DeclareNoProxies;
}

uint32_t OpenComponentExecution(const ComponentLink& link) {
    auto execution = platform::modules::EntryPoint<cabi::ExecutionFn>(link.module, cabi::kExecution);
    if (!execution) return 1;
    cabi::LinkOpenRecord record{16, nullptr, 4, 0};
    return execution(cabi::kExecutionOpen, &record);
}

uint32_t CloseComponentExecution(const ComponentLink& link) {
    auto execution = platform::modules::EntryPoint<cabi::ExecutionFn>(link.module, cabi::kExecution);
    return execution ? execution(cabi::kExecutionRelease, nullptr) : 0;
}

uint32_t UnloadComponent(ComponentLink& link) {
    if (!link.module) return 0;
    uint32_t result = FreeLibrary(static_cast<HMODULE>(link.module));
    link = {};
    return result;
}

}  // namespace frame
