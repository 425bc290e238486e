// The report's parameters from iImprimeEtat and its blocks by kind name.
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"

namespace report {
namespace {

// SetFirstParameter and GetParameterCount compare sourceKind with these numbers; the properties'
// SourceKind enum repeats them, so both lists must change together.
constexpr uint32_t kZoneSource = 3, kViewSource = 4, kBoundsSource = 5;
constexpr uint16_t kBreakOpening = 6, kBreakClosing = 7;

// Message number of each block kind name and the kind it selects.
struct KindName {
    uint32_t message;
    uint32_t kind;
};
constexpr KindName kKindNames[] = {{2089, 1}, {2087, 2}, {2090, 4}, {2091, 8}, {2088, 11}, {2092, 12}};
constexpr uint32_t kBreakHeaderPrefix = 2093, kBreakFooterPrefix = 2094;

bool IsMessage(const CXString& text, uint32_t number) {
    CXString message;
    // A message that is absent or empty matches nothing, so an empty name cannot select a block
    // through a blank message.
    return frame::bGetMessageString(number, message) && !message.IsEmpty() && text.EqualsNoCase(message);
}

}  // namespace

BlockObject* ReportObject::FindBlockByKindName(const char16_t* name) const {
    if (!name) return nullptr;
    const CXString text(name);
    for (const KindName& kindName : kKindNames)
        if (IsMessage(text, kindName.message)) return FindBlockOfKind(kindName.kind);
    // The length test must come first, since it is what makes name[2] readable. A single digit
    // gives the level; text after it is ignored.
    if (text.GetLength() < 3 || name[2] < u'0' || name[2] > u'9') return nullptr;
    const CXString prefix = text.Left(2);
    const int32_t level = name[2] - u'0';
    const bool header = IsMessage(prefix, kBreakHeaderPrefix), footer = IsMessage(prefix, kBreakFooterPrefix);
    int32_t depth = 0;
    for (int32_t i = 0; i < BlockCount(); ++i) {
        BlockObject* block = BlockAt(i);
        // The increment has to stand before the header test, because closings are counted against
        // it even when a footer is wanted. For opening, opening, closing, closing, level 2 header
        // is the second block, level 2 footer the third and level 1 footer the fourth.
        if (block->typeCode == kBreakOpening && ++depth == level && header) return block;
        if (block->typeCode == kBreakClosing) {
            // The depth is compared before it drops, as a closing block belongs to the level it
            // ends.
            if (depth == level && footer) return block;
            --depth;
        }
    }
    return nullptr;
}

uint32_t ReportObject::GetParameterCount() const {
    const bool lower = minimumBoundWord != 0, upper = maximumBoundWord != 0;
    switch (sourceKind) {
        case kZoneSource:
        case kViewSource: return 1;
        case kBoundsSource:
            // The view parameter counts as one, plus one for each bound word that is set: with it
            // and a lower bound alone the count is 2.
            if (viewParameterWord) return lower && upper ? 3 : (lower || upper ? 2 : 1);
            return lower && upper ? 2 : (lower || upper ? 1 : 0);
        default: return 0;
    }
}

// The setters' errors are not reported.
void ReportObject::SetFirstParameter(const CXValue* value) {
    CopyValue(value, &firstParameter);
    CXError ignored;
    // The setters take a changeable cell and may convert it to text in place, so they get a copy
    // and the caller's value keeps its type.
    CXValue copy;
    CopyValue(value, &copy);
    if (sourceKind == kZoneSource) SetPropMemZoneName(&copy, &ignored);
    if (sourceKind == kViewSource) SetPropViewName(&copy, &ignored);
}

void ReportObject::SetParameter(uint32_t index, const CXValue* value) {
    // Grows by about half beyond the index to save later resizes: index 4 on an empty list gives 4
    // + 2 + 1 = 7 slots. Skipped slots hold null.
    if (index >= parameters.size()) parameters.resize(size_t(index) + (index + 1) / 2 + 1);
    auto copy = std::make_unique<CXValue>();
    CopyValue(value, copy.get());
    parameters[index] = std::move(copy);
}

// Null means either an index past the end or a slot not yet set. The report keeps ownership; the
// pointer ends when that slot is set again or the parameters are reset.
const CXValue* ReportObject::ParameterAt(uint32_t index) const {
    return index < parameters.size() ? parameters[index].get() : nullptr;
}

void ReportObject::ResetParameters() { parameters.clear(); }

}  // namespace report
