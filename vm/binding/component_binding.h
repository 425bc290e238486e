// A component loaded and bound by the VM: the library loaded RTLD_LOCAL,
// its exports bound by name, and the binding protocol run in order:
// CommandeComposante 0 and 2, GeneralParam 2005, 2006 and 2008,
// bInitQNConvFromVM and bInitQNCalcFromVM, Execution 3985, 4876 and 4877,
// then InfoComposante for the tables. The link stays open while the
// component is in use; unloading sends Execution 4875 first.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "abi/component_exports.h"
#include "abi/component_tables.h"

namespace vm {

struct BindOptions {
    uint32_t language = 0;            // CommandeComposante 0
    bool messageCallback = true;      // CommandeComposante 2
    bool allocator = true;            // GeneralParam 2008 with the VM's allocator
    bool threadPools = true;          // GeneralParam 2005 and 2006
    int32_t version = 2;              // handed to the conversion and calculation bindings
    int32_t subversion = 2;
};

struct ComponentExports {
    cabi::InfoComposanteFn info = nullptr;
    cabi::CommandeComposanteFn command = nullptr;
    cabi::GeneralParamFn generalParam = nullptr;
    cabi::ExecutionFn execution = nullptr;
    cabi::QueryProxyFn queryProxy = nullptr;
    cabi::DeclareProxyFn declareProxy = nullptr;
    cabi::InitFromVMFn initConversion = nullptr;
    cabi::InitFromVMFn initCalculation = nullptr;
};

struct ComponentTables {
    uint32_t number = 0;
    const cabi::ScriptFunctionRecord* functions = nullptr;
    uint32_t functionCount = 0;
    const cabi::ConstantRecord* constants = nullptr;
    uint32_t constantCount = 0;
    const cabi::PropertyRecord* properties = nullptr;
    uint32_t propertyCount = 0;
    const uint8_t* propertyKinds = nullptr;
    uint32_t kindCount = 0;

    // The property's byte per element kind (kindCount of them); null when
    // the component gives no kinds.
    const uint8_t* KindsOf(uint32_t property) const {
        return propertyKinds ? propertyKinds + property * kindCount : nullptr;
    }
};

class ComponentBinding {
public:
    // Null with the reason in `error` when the library does not load.
    static std::unique_ptr<ComponentBinding> Load(std::u16string_view name, const BindOptions& options,
                                                  std::string* error);
    ~ComponentBinding() { Unload(); }
    ComponentBinding(const ComponentBinding&) = delete;
    ComponentBinding& operator=(const ComponentBinding&) = delete;

    // Releases the link (unless told not to) and unloads the library.
    void Unload(bool releaseLink = true);

    void* Module() const { return module_; }
    const ComponentExports& Exports() const { return exports_; }
    const ComponentTables& Tables() const { return tables_; }
    bool LinkOpen() const { return linkOpen_; }
    uint32_t ConversionAnswer() const { return conversionAnswer_; }
    uint32_t CalculationAnswer() const { return calculationAnswer_; }

private:
    ComponentBinding() = default;
    void BindExports();
    void RunProtocol(const BindOptions& options);
    void ReadTables();

    void* module_ = nullptr;
    ComponentExports exports_;
    ComponentTables tables_;
    bool linkOpen_ = false;
    uint32_t conversionAnswer_ = 0;
    uint32_t calculationAnswer_ = 0;
};

}  // namespace vm
