// The VM's conversion and calculation procedures, bound by name in the VM's
// module when the VM calls bInitQNConvFromVM and bInitQNCalcFromVM, and kept
// until the library is unloaded. A component whose variant also takes the
// optional entry points (nConversionDepassementEx, nAdditionEx) binds them
// when the VM offers them and calls them in place of the plain ones.
#pragma once
#include <cstdint>

#include "abi/vm_exports.h"

class CXValue;

namespace values {

enum class BindingVariant : uint32_t {
    Plain,          // the 2 conversion and 25 calculation names
    WithOptional,   // also the optional Ex entry points
};

struct ConversionBinding {
    cabi::ConversionFn convert = nullptr;
    cabi::ConversionExFn convertEx = nullptr;
    cabi::FinConversionFn finish = nullptr;
    void* vmModule = nullptr;
    int32_t version = 0;
    int32_t subversion = 0;
};

struct CalcBinding {
    // In the order of cabi::kCalcProcedures.
    void* procedures[25] = {};
    cabi::AdditionExFn additionEx = nullptr;
    void* vmModule = nullptr;
    int32_t version = 0;
    int32_t subversion = 0;
};

const ConversionBinding& Conversions();
const CalcBinding& Calculations();

// 1 when bound; 0 for a VM outside version 2 and above, subversion 2 and
// below, or a missing entry point.
uint32_t bInitQNConvFromVM(void* vmModule, int32_t version, int32_t subversion,
                           BindingVariant variant = BindingVariant::Plain);
uint32_t bInitQNCalcFromVM(void* vmModule, int32_t version, int32_t subversion,
                           BindingVariant variant = BindingVariant::Plain);
// Hands the stored binding on to a component this one loaded: its own
// export's answer, or 1 when it has none.
uint32_t PassConversionBinding(void* componentModule);
uint32_t PassCalcBinding(void* componentModule);
// Forgets both bindings (tests).
void ResetBindings();

// The VM's conversion of a payload: through the Ex entry point (extra 1)
// when bound, else the plain one; 150 when nothing is bound.
uint32_t Convert(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode);
void FinishConversion(void* buffer, uint32_t wantedCode);

constexpr uint32_t kStatusNotBound = 150;
constexpr uint32_t kStatusNoObject = 100;

// A numeric value (13) from its text, made by the VM's numeric service (the
// object service the conversion binding obtained): 0, kStatusNotBound
// without the service, kStatusNoObject when it makes no object, or the VM's
// status for a text that is no number. The cell is changed only on success.
uint32_t NumericFromText(CXValue* cell, const char16_t* text);

}  // namespace values
