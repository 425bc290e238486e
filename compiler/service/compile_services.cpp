/*
 * Loads and unloads the compiler's global buffers and string pool and answers requests for
 * services by id. Nothing is answered until LoadCompiler has succeeded. The shared service is made
 * on first request, a separate one on every request, and the latest separate one is what a new
 * information object refers to. The globals hold no reference; a service's destructor clears them
 * through ForgetCompileService.
 */
#include "compiler/service/compile_services.h"

#include <new>

#include "compiler/codegen/compile_buffers.h"
#include "compiler/front/keyword_table.h"
#include "compiler/service/compile_lock.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/symbols/property_catalogue.h"
#include "compiler/symbols/string_pool.h"

namespace compiler {
namespace {

CompileProxy* gShared = nullptr;
CompileProxy* gLastSeparate = nullptr;
bool gLoaded = false;

// A new service counts 0, so this makes it 1 and the caller's single Release deletes it.
void* Referenced(CompileProxy* proxy) {
    if (!proxy) return nullptr;
    proxy->AddRef();
    return proxy->Service();
}

void* NewServiceInfo() {
    // Null before the first separate service and again once the latest one is deleted.
    if (!gLastSeparate) return nullptr;
    auto* info = new (std::nothrow) CompileServiceInfo(gLastSeparate);
    return info ? static_cast<cabi::ICompileServiceInfo*>(info) : nullptr;
}

}  // namespace

void* QueryCompileProxy(uint32_t id) {
    CompileGuard guard(CompileLock());
    if (!gLoaded) return nullptr;
    switch (id) {
        case kSharedService:
            if (!gShared) gShared = CompileProxy::Create();
            return Referenced(gShared);
        case kSeparateService: {
            CompileProxy* proxy = CompileProxy::Create();
            // A failed creation leaves the previous service remembered.
            if (proxy) gLastSeparate = proxy;
            return Referenced(proxy);
        }
        case kServiceInfo: return NewServiceInfo();
        default: return nullptr;
    }
}

bool LoadCompiler() {
    CompileGuard guard(CompileLock());
    if (gLoaded) return true;
    if (!CreateCompileBuffers()) return false;
    if (!CreateStringPool()) {
        // Undone so that a later load can start again from nothing.
        FreeCompileBuffers();
        return false;
    }
    gLoaded = true;
    return true;
}

void UnloadCompiler() {
    CompileGuard guard(CompileLock());
    if (!gLoaded) return;
    FreeStringPool();
    FreeCompileBuffers();
    gLoaded = false;
}

// Takes no lock, since Release already holds it. The comparison keeps the latest separate service
// remembered when an older one goes.
void ForgetCompileService(CompileProxy* proxy) {
    if (gShared == proxy) gShared = nullptr;
    if (gLastSeparate == proxy) gLastSeparate = nullptr;
}

CompileProxy* SharedService() { return gShared; }
CompileProxy* LastSeparateService() { return gLastSeparate; }

// This reference keeps the service alive after its other holders have released it.
CompileServiceInfo::CompileServiceInfo(CompileProxy* proxy) : proxy_(proxy) { proxy_->AddRef(); }

CompileServiceInfo::~CompileServiceInfo() { proxy_->Release(); }

void CompileServiceInfo::Delete() {
    // Deleting may release the last reference to the service, which locks again on the same
    // thread.
    CompileGuard guard(CompileLock());
    delete this;
}

void* CompileServiceInfo::SecondBindingObject() {
    CompileGuard guard(CompileLock());
    return proxy_->VMObject9();
}

int32_t CompileServiceInfo::KeywordLookup(const char16_t* name, const char16_t** spelling) {
    CompileGuard guard(CompileLock());
    int32_t token = -1;
    const char16_t* found = compiler::KeywordLookup(proxy_->Keywords(), name, &token);
    if (spelling) *spelling = found;
    // The found spelling decides, so a missing name gives -1 and a null spelling.
    return found ? token : -1;
}

uint32_t CompileServiceInfo::ReservedLookup(const char16_t* name, const char16_t** spelling) {
    CompileGuard guard(CompileLock());
    return compiler::ReservedLookup(proxy_->Reserved(), name, spelling);
}

void* CompileServiceInfo::PropertyCatalogue() {
    CompileGuard guard(CompileLock());
    // Converted to the interface type before it becomes void*, so that the caller can cast it
    // back.
    cabi::PropertyCatalogue* catalogue = proxy_->Catalogue();
    return catalogue;
}

const frame::ComponentObjects kCompilerObjects{LoadCompiler, UnloadCompiler, QueryCompileProxy};

}  // namespace compiler
