#include "values/vm_binding.h"

#include "abi/component_exports.h"
#include "abi/vm_value_object.h"
#include "frame/component/component_descriptor.h"
#include "frame/component/module_state.h"
#include "platform/system/modules.h"
#include "values/value.h"

namespace values {
namespace {

ConversionBinding gConversions;
CalcBinding gCalculations;

constexpr int32_t kLowestVersion = 2;
constexpr int32_t kHighestSubversion = 2;

bool VersionAccepted(int32_t version, int32_t subversion) {
    return version >= kLowestVersion && subversion <= kHighestSubversion;
}

uint32_t PassOn(void* componentModule, const char* exportName, void* vmModule, int32_t version, int32_t subversion) {
    auto init = platform::modules::EntryPoint<cabi::InitFromVMFn>(componentModule, exportName);
    if (!init) return 1;
    return init(vmModule, version, subversion, 0);
}

}  // namespace

const ConversionBinding& Conversions() { return gConversions; }
const CalcBinding& Calculations() { return gCalculations; }

uint32_t bInitQNConvFromVM(void* vmModule, int32_t version, int32_t subversion, BindingVariant variant) {
    if (!VersionAccepted(version, subversion)) return 0;
    gConversions.convert = platform::modules::EntryPoint<cabi::ConversionFn>(vmModule, cabi::kConversion);
    if (!gConversions.convert) return 0;
    gConversions.finish = platform::modules::EntryPoint<cabi::FinConversionFn>(vmModule, cabi::kFinConversion);
    if (!gConversions.finish) return 0;
    gConversions.convertEx =
        variant == BindingVariant::WithOptional ? platform::modules::EntryPoint<cabi::ConversionExFn>(vmModule, cabi::kConversionEx) : nullptr;
    gConversions.vmModule = vmModule;
    gConversions.version = version;
    gConversions.subversion = subversion;
    if (!ThisComponent().vmObjectService) return 1;
    return frame::bInitQueryProxyFromVM(vmModule);
}

uint32_t bInitQNCalcFromVM(void* vmModule, int32_t version, int32_t subversion, BindingVariant variant) {
    if (!VersionAccepted(version, subversion)) return 0;
    size_t index = 0;
    for (const cabi::CalcProcedure& procedure : cabi::kCalcProcedures) {
        void* entry = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(vmModule), procedure.name));
        if (!entry) return 0;
        gCalculations.procedures[index++] = entry;
    }
    gCalculations.additionEx =
        variant == BindingVariant::WithOptional ? platform::modules::EntryPoint<cabi::AdditionExFn>(vmModule, cabi::kAdditionEx) : nullptr;
    gCalculations.vmModule = vmModule;
    gCalculations.version = version;
    gCalculations.subversion = subversion;
    return 1;
}

uint32_t PassConversionBinding(void* componentModule) {
    return PassOn(componentModule, cabi::kInitConvFromVM, gConversions.vmModule, gConversions.version,
                  gConversions.subversion);
}

uint32_t PassCalcBinding(void* componentModule) {
    return PassOn(componentModule, cabi::kInitCalcFromVM, gCalculations.vmModule, gCalculations.version,
                  gCalculations.subversion);
}

void ResetBindings() {
    gConversions = {};
    gCalculations = {};
}

uint32_t Convert(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode) {
    if (gConversions.convertEx) return gConversions.convertEx(source, sourceType, buffer, wantedCode, 1);
    if (!gConversions.convert) return kStatusNotBound;
    return gConversions.convert(source, sourceType, buffer, wantedCode);
}

void FinishConversion(void* buffer, uint32_t wantedCode) {
    if (gConversions.finish) gConversions.finish(buffer, wantedCode);
}

uint32_t NumericFromText(CXValue* cell, const char16_t* text) {
    auto* service = static_cast<cabi::VMObjectService*>(frame::VMQueryProxy());
    if (!service) return kStatusNotBound;
    cabi::VMValueObject* object = service->NewObject(0);
    if (!object) return kStatusNoObject;
    const uint32_t status = object->SetFromText(text);
    if (status == 0) CXValue::SetType13(cell, object);
    service->ReleaseObject(object);
    return status;
}

}  // namespace values
