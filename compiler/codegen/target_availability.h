// Whether a built-in element may be used on the targets of a compile: its
// availability word against the target flags, the target code and the kind
// of code compiled. Answers 0 available, 100 available with a warning,
// 200 not available; the reports go to the request's error list.
#pragma once
#include <cstdint>

#include "compiler/codegen/deferred_name.h"
#include "compiler/symbols/source_span.h"

namespace cabi {
class IProgramElement;
}

namespace compiler {

class ErrorReporter;
class ElementList;

inline constexpr uint32_t kAvailable = 0;
inline constexpr uint32_t kAvailableWithWarning = 100;
inline constexpr uint32_t kUnavailable = 200;

// Option bits of a target record.
inline constexpr uint32_t kOptionUserReport = 1;
inline constexpr uint32_t kOptionUserMacroCode = 2;
inline constexpr uint32_t kOptionStrictTargets = 4;

// Availability word bits that callers test themselves.
inline constexpr uint32_t kAvailabilityServerSide = 0x10000000;
inline constexpr uint32_t kAvailabilityNotPhp = 0x20000000;

enum ElementKindIndex : uint32_t { kElementFunction = 0, kElementConstant = 1, kElementVariable = 2, kElementProperty = 3 };

struct TargetRecord {
    ErrorReporter* reporter = nullptr;  // its language: French replacement names when 1
    bool warningOption = false;
    uint32_t targetCode = 0;   // used only when the flags word is 0
    uint32_t targetFlags = 0;
    uint32_t options = 0;
};

struct AvailabilityRequest {
    DeferredName name = nullptr;
    uint32_t kindIndex = kElementFunction;
    uint32_t word = 0;
    const SourceSpan* position = nullptr;
    ElementList* errors = nullptr;             // made on the first error
    cabi::IProgramElement** outSlot = nullptr; // where the list goes, or none
    uint32_t storedProcedure = 0;              // bit 0: a stored procedure is compiled
};

uint32_t CheckElementAvailability(TargetRecord& target, uint32_t kindIndex, uint32_t ignoredA, uint32_t ignoredB,
                                  uint32_t word, uint32_t storedProcedure, const DeferredName& name,
                                  const SourceSpan* position, cabi::IProgramElement** outSlot);
// The same, keeping one report for the targets (the first; the error list
// holds it) or null; `result` gets the check's answer.
cabi::IProgramElement* FirstAvailabilityReport(TargetRecord& target, uint32_t kindIndex, uint32_t word,
                                               const DeferredName& name, const SourceSpan* position,
                                               uint32_t& result);
uint32_t CheckTargetAvailability(TargetRecord& target, AvailabilityRequest& request);
void ReportUnavailable(TargetRecord& target, AvailabilityRequest& request, const char16_t* targetName,
                       uint32_t variant, uint32_t mode);
void WarnSuperseded(TargetRecord& target, const char16_t* name, const SourceSpan* position);
void ReportSuperseded(TargetRecord& target, const char16_t* name, const SourceSpan* position,
                      cabi::IProgramElement** outSlot);

// The code of an element kind's message variant (0 to 5).
uint32_t UnavailableMessageCode(uint32_t kindIndex, uint32_t variant);

}  // namespace compiler
