// The compile services of the library behind pQueryProxy: 11 the shared
// service, 15 a new separate one, 100 an information object over the last
// separate one. Load makes the global buffers and the string pool; unload
// frees them.
#pragma once
#include <cstdint>

#include "abi/compile_service.h"
#include "frame/component/component_info.h"

namespace compiler {

class CompileProxy;

enum ProxyId : uint32_t { kSharedService = 11, kSeparateService = 15, kServiceInfo = 100 };

void* QueryCompileProxy(uint32_t id);
// The library's load and unload steps; load answers false, with nothing of
// it kept, when a buffer or the pool cannot be made, and the library then
// stays inert.
bool LoadCompiler();
void UnloadCompiler();

// A destroyed service is forgotten, so that pQueryProxy never reaches it.
void ForgetCompileService(CompileProxy* proxy);
CompileProxy* SharedService();
CompileProxy* LastSeparateService();

// What pQueryProxy 100 hands out. It holds a reference on its service, so
// the service lives until the information object is deleted.
class CompileServiceInfo final : public cabi::ICompileServiceInfo {
public:
    explicit CompileServiceInfo(CompileProxy* proxy);

    uint32_t GetObjectKind() override { return 1; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 26; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    void Delete() override;
    void* SecondBindingObject() override;
    int32_t KeywordLookup(const char16_t* name, const char16_t** spelling) override;
    uint32_t ReservedLookup(const char16_t* name, const char16_t** spelling) override;
    void* PropertyCatalogue() override;

    CompileProxy* Proxy() const { return proxy_; }

private:
    ~CompileServiceInfo();

    CompileProxy* proxy_;
};

extern const frame::ComponentObjects kCompilerObjects;

}  // namespace compiler
