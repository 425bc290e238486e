/*
 * Turns two names into blocks and records on the first which block prints in its place, without
 * letting two blocks stand in for each other.
 */
#include "report/elements/block_substitution.h"

#include "report/elements/block_object.h"
#include "report/elements/report_object.h"

namespace report {
namespace {

constexpr uint32_t kBlockElementKind = 1;

}  // namespace

BlockObject* FindBlockNamed(ReportObject* report, const char16_t* name) {
    if (ReportElement* element = report->LookupElement(name)) {
        if (element->GetElementKind() == kBlockElementKind) return static_cast<BlockObject*>(element);
        // Releases a group made for this lookup; elements the report holds keep their count.
        element->AddRef();
        element->Release();
    }
    return report->FindBlockByKindName(name);
}

const char16_t* SubstituteBlockIn(ReportObject* report, const char16_t* block, const char16_t* replacement) {
    BlockObject* replaced = FindBlockNamed(report, block);
    if (!replaced) return block;
    if (!replacement || !*replacement) {
        replaced->SetSubstitute(nullptr);
        return nullptr;
    }
    BlockObject* substitute = FindBlockNamed(report, replacement);
    if (!substitute) return replacement;
    if (substitute == replaced) {
        replaced->SetSubstitute(nullptr);
    } else if (substitute->Substitute() == replaced) {
        substitute->SetSubstitute(nullptr);
    } else {
        replaced->SetSubstitute(substitute);
    }
    return nullptr;
}

}  // namespace report
