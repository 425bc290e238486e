/*
 * Decides from the bits of an element's availability word whether it may be used on the targets
 * being compiled for, and builds the errors that say it may not. CheckElementAvailability packs
 * its arguments into one AvailabilityRequest, which CheckRequest passes to
 * CheckTargetAvailability; that runs a rule per kind of target and merges the results. The rules
 * report through ReportUnavailable, which gathers the errors in a list carried by the request and
 * handed out through outSlot. Superseded and removed elements are handled afterwards, since both
 * depend on the target result.
 */
#include "compiler/codegen/target_availability.h"

#include <algorithm>
#include <new>

#include "abi/compile_error_list.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/superseded_elements.h"
#include "compiler/symbols/program_element.h"

namespace compiler {
namespace {

// Availability word bits.
constexpr uint32_t kSuperseded = 0x2;
constexpr uint32_t kNotDesktop = 0x4;
constexpr uint32_t kBrowserSide = 0x8;
constexpr uint32_t kNotWeb = 0x10;
constexpr uint32_t kRemoved = 0x40;
constexpr uint32_t kNotUserCode = 0x80;
constexpr uint32_t kNotMobile = 0x200;
constexpr uint32_t kNotWebLinux = 0x400;
constexpr uint32_t kNotDesktopLinux = 0x2000;
constexpr uint32_t kNotStoredProcedure = 0x8000;
constexpr uint32_t kServerSide = kAvailabilityServerSide;
constexpr uint32_t kNotPhp = kAvailabilityNotPhp;

// Target flags.
constexpr uint32_t kDesktopTargets = 0x1A29;
constexpr uint32_t kMobileTarget = 2;
constexpr uint32_t kWebTargets = 0x180;
constexpr uint32_t kPhpTarget = 64;
// Also a bit of kDesktopTargets (0x1A29), so this flag alone runs DesktopRule; kWebLinux is
// likewise part of kWebTargets (0x180).
constexpr uint32_t kDesktopLinux = 0x200;
constexpr uint32_t kWebLinux = 0x100;

// Message variants.
enum Variant : uint32_t {
    kNotOnTarget = 0,
    kBrowserInServer = 1,
    kServerInBrowser = 2,
    kUserMacroCode = 3,
    kStoredProcedure = 4,
    kSixtyFourBit = 5,
};

// Rows are element kinds, columns the variants above, so the order of Variant must match: kind 2
// with kStoredProcedure gives 859.
constexpr uint32_t kUnavailableMessages[4][6] = {
    {816, 819, 833, 839, 857, 861},
    {821, 826, 834, 840, 858, 862},
    {823, 828, 835, 841, 859, 863},
    {830, 831, 836, 842, 860, 864},
};

constexpr uint32_t kRenamedWarning = 2104;
constexpr uint32_t kRenamed = 2105;
constexpr uint32_t kKeptWarning = 2108;
constexpr uint32_t kForcedErrorFlags = 0x80000020;
constexpr uint32_t kWarningOptionFlags = 0x40000002;
// Not the kWarningFlags of error_table.h, which is 0x40000001; with that header included here, the
// use in WarnSuperseded would be ambiguous.
constexpr uint32_t kWarningFlags = 0x20000002;

const char16_t* const kDesktop = u"Dravix";
const char16_t* const kUserReport = u"VXEtat Utilisateur";
const char16_t* const kDesktopLinuxName = u"Dravix Linux";
const char16_t* const kMobile = u"Dravix Razora";
const char16_t* const kWeb = u"Ostrel";
const char16_t* const kWebLinuxName = u"Ostrel Linux";
const char16_t* const kPhp = u"PHP";

// True only when all the bits are set: for kBrowserSide | kNotWeb, 0x18 passes and 0x08 alone does
// not.
bool Has(uint32_t word, uint32_t bits) { return (word & bits) == bits; }

// The result is kUnavailable even when ReportUnavailable builds nothing, so a caller without an
// outSlot still gets the answer.
uint32_t Report(TargetRecord& target, AvailabilityRequest& request, const char16_t* name, uint32_t variant,
                uint32_t mode = 0) {
    ReportUnavailable(target, request, name, variant, mode);
    return kUnavailable;
}

// The first test that hits decides, so a rule makes at most one report. The Linux test comes last
// because it alone may let the element through with a warning.
uint32_t DesktopRule(TargetRecord& target, AvailabilityRequest& request, uint32_t mode) {
    const uint32_t w = request.word;
    if (w & kNotDesktop) return Report(target, request, kDesktop, kNotOnTarget);
    if ((request.storedProcedure & 1) && (w & kNotStoredProcedure))
        return Report(target, request, nullptr, kStoredProcedure);
    // This test and the next read the same word bit; the target's option chooses the message, and
    // user macro code wins when both options are set.
    if ((target.options & kOptionUserMacroCode) && (w & kNotUserCode))
        return Report(target, request, nullptr, kUserMacroCode);
    if ((target.options & kOptionUserReport) && (w & kNotUserCode))
        return Report(target, request, kUserReport, kNotOnTarget);
    // Mode bits: 4 asks for the desktop Linux test and 8 softens its result; 1 and 2 do the same
    // for web Linux in WebRule.
    if ((mode & 4) && (w & kNotDesktopLinux)) {
        ReportUnavailable(target, request, kDesktopLinuxName, kNotOnTarget, mode);
        return mode & 8 ? kAvailableWithWarning : kUnavailable;
    }
    return kAvailable;
}

uint32_t MobileRule(TargetRecord& target, AvailabilityRequest& request) {
    return request.word & kNotMobile ? Report(target, request, kMobile, kNotOnTarget) : kAvailable;
}

uint32_t WebRule(TargetRecord& target, AvailabilityRequest& request, uint32_t mode) {
    const uint32_t w = request.word;
    // Both bits together must be tested first, since the next line would also catch them and
    // report the wrong variant.
    if (Has(w, kBrowserSide | kNotWeb)) return Report(target, request, kWeb, kNotOnTarget);
    if (w & kBrowserSide) return Report(target, request, nullptr, kBrowserInServer);
    if ((mode & 1) && (w & kNotWebLinux)) {
        ReportUnavailable(target, request, kWebLinuxName, kNotOnTarget, mode);
        return mode & 2 ? kAvailableWithWarning : kUnavailable;
    }
    return kAvailable;
}

uint32_t PhpRule(TargetRecord& target, AvailabilityRequest& request) {
    const uint32_t w = request.word;
    if (Has(w, kBrowserSide | kNotWeb)) return Report(target, request, kPhp, kNotOnTarget);
    if (w & kBrowserSide) return Report(target, request, nullptr, kBrowserInServer);
    if (w & kNotPhp) return Report(target, request, kPhp, kNotOnTarget);
    return kAvailable;
}

// Reached only through target code 6; no target flag selects it.
uint32_t BrowserRule(TargetRecord& target, AvailabilityRequest& request) {
    const uint32_t w = request.word;
    if (Has(w, kBrowserSide | kNotWeb)) return Report(target, request, kWeb, kNotOnTarget);
    if (w & kServerSide) return Report(target, request, nullptr, kServerInBrowser);
    return kAvailable;
}

// French needs a reporter whose language is 1; without a reporter the English name is used.
const char16_t* Replacement(const TargetRecord& target, const SupersededRow& row) {
    return target.reporter && target.reporter->language == 1 ? row.french : row.english;
}

uint32_t CheckRequest(TargetRecord& target, AvailabilityRequest& request) {
    const uint32_t result = CheckTargetAvailability(target, request);
    // An element already reported as unavailable gets no second message about its name. One
    // available with a warning still does.
    if (result != kUnavailable && (request.word & kSuperseded) && request.position && request.name.Get())
        WarnSuperseded(target, request.name.Get(), request.position);
    // Removal is looked at only after a plain kAvailable, so outSlot holds no list of target
    // errors when ReportSuperseded writes to it.
    if (result != kAvailable) return result;
    if ((request.word & kRemoved) && request.name.Get()) {
        ReportSuperseded(target, request.name.Get(), request.position, request.outSlot);
        return kUnavailable;
    }
    return kAvailable;
}

}  // namespace

// Out-of-range indexes give 0, a code for which the reporter builds no error, so ReportUnavailable
// then stops quietly.
uint32_t UnavailableMessageCode(uint32_t kindIndex, uint32_t variant) {
    return kindIndex < 4 && variant < 6 ? kUnavailableMessages[kindIndex][variant] : 0;
}

// The two unnamed parameters have no effect on the result.
uint32_t CheckElementAvailability(TargetRecord& target, uint32_t kindIndex, uint32_t, uint32_t, uint32_t word,
                                  uint32_t storedProcedure, const DeferredName& name, const SourceSpan* position,
                                  cabi::IProgramElement** outSlot) {
    AvailabilityRequest request;
    request.name = name;
    request.kindIndex = kindIndex;
    request.word = word;
    request.position = position;
    request.outSlot = outSlot;
    request.storedProcedure = storedProcedure;
    return CheckRequest(target, request);
}

cabi::IProgramElement* FirstAvailabilityReport(TargetRecord& target, uint32_t kindIndex, uint32_t word,
                                               const DeferredName& name, const SourceSpan* position,
                                               uint32_t& result) {
    cabi::IProgramElement* found = nullptr;
    result = CheckElementAvailability(target, kindIndex, 0, 0, word, 0, name, position, &found);
    if (!found) return nullptr;
    // One report per target: the first stands for them. The error list keeps it alive.
    auto* reports = static_cast<ElementList*>(found);
    cabi::IProgramElement* first = reports->Count() ? reports->At(0) : nullptr;
    reports->Release();
    return first;
}

uint32_t CheckTargetAvailability(TargetRecord& target, AvailabilityRequest& request) {
    const uint32_t flags = target.targetFlags;
    // Without flags there is a single target, named by its code. Mode 0 is passed, so the Linux
    // bits of the word are not tested.
    if (flags == 0) {
        switch (target.targetCode) {
            case 2: return kAvailable;
            case 3: return MobileRule(target, request);
            case 4: return WebRule(target, request, 0);
            case 5: return PhpRule(target, request);
            case 6: return BrowserRule(target, request);
            default: return DesktopRule(target, request, 0);
        }
    }
    const bool strict = target.options & kOptionStrictTargets;
    // With target flags set, properties are checked only under the strict option.
    if (!strict && request.kindIndex == kElementProperty) return kAvailable;
    const bool linux = flags & kDesktopLinux, webLinux = flags & kWebLinux;
    uint32_t result = kAvailable;
    if (flags & kDesktopTargets) {
        uint32_t mode = 0;
        // Strict adds the softening bits: desktop Linux alone gives 4, or 12 when strict; with web
        // Linux too, 5 or 15.
        if (linux && strict) mode = webLinux ? 15 : 12;
        else if (linux) mode = webLinux ? 5 : 4;
        else if (webLinux) mode = strict ? 3 : 1;
        // Each selected target is checked even after one has failed, so each can add its own
        // error. std::max keeps the highest value, so merging relies on the numeric order of the
        // results.
        result = std::max(result, DesktopRule(target, request, mode));
    }
    if (flags & kMobileTarget) result = std::max(result, MobileRule(target, request));
    if (flags & kWebTargets) {
        uint32_t mode = webLinux ? (strict ? 3 : 1) : 0;
        // The sum sets separate bits: web Linux and desktop Linux together give 1 + 4 = 5, or 3 +
        // 12 = 15 when strict.
        if (linux) mode += strict ? 12 : 4;
        result = std::max(result, WebRule(target, request, mode));
    }
    if (flags & kPhpTarget) result = std::max(result, PhpRule(target, request));
    return result;
}

void ReportUnavailable(TargetRecord& target, AvailabilityRequest& request, const char16_t* targetName,
                       uint32_t variant, uint32_t mode) {
    if (!request.outSlot || !target.reporter) return;
    const uint32_t code = UnavailableMessageCode(request.kindIndex, variant);
    cabi::IProgramElement* error =
        target.reporter->ReportError(code, kLinesAndColumns, request.position,
                                     frame::MessageInserts(request.name.Get(), targetName ? targetName : u""));
    if (!error) return;
    // Only the Linux tests pass a mode, so other errors keep the kind word the reporter gave them.
    if (mode & (2 | 8)) error->SetKindWord(kForcedErrorFlags);
    // The list is made at the first error and shared by the later rules through the request. The
    // reference taken here goes with outSlot, and its receiver releases it.
    if (!request.errors) {
        request.errors = new (std::nothrow) ElementList();
        if (!request.errors) return;
        request.errors->AddRef();
        *request.outSlot = request.errors;
    }
    request.errors->Add(error);
}

// ReportError does not list what it builds, so this function adds the warning itself and does
// nothing without a list. An element with no superseded row still gets kKeptWarning, with no
// replacement name.
void WarnSuperseded(TargetRecord& target, const char16_t* name, const SourceSpan* position) {
    if (!target.reporter || !target.reporter->list) return;
    const SupersededRow* row = FindSuperseded(name);
    cabi::IProgramElement* warning =
        row ? target.reporter->ReportError(kRenamedWarning, kLinesAndColumns, position,
                                           frame::MessageInserts(name, Replacement(target, *row)))
            : target.reporter->ReportError(kKeptWarning, kLinesAndColumns, position, frame::MessageInserts(name));
    if (!warning) return;
    // Set before listing, so the entry goes in with the severity the target's warning option
    // selects.
    warning->SetKindWord(target.warningOption ? kWarningOptionFlags : kWarningFlags);
    target.reporter->list->AddError(warning);
}

// The error is handed out through outSlot and not listed here, unlike the warning above. Without a
// row there is no replacement to name, and nothing is built.
void ReportSuperseded(TargetRecord& target, const char16_t* name, const SourceSpan* position,
                      cabi::IProgramElement** outSlot) {
    if (!target.reporter) return;
    const SupersededRow* row = FindSuperseded(name);
    if (!row) return;
    cabi::IProgramElement* error = target.reporter->ReportError(kRenamed, kLinesAndColumns, position,
                                                                frame::MessageInserts(name, Replacement(target, *row)));
    if (error && outSlot) *outSlot = error;
}

}  // namespace compiler
