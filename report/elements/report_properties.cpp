// The report's own script properties, by source kind. Reads and writes
// that go through the run engine or its data source fail until the report
// is on a print job.
#include "frame/errors/xerror.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/memory_zone_source.h"
#include "report/run/print_job.h"
#include "report/run/query_source.h"
#include "report/run/record_set_source.h"
#include "report/run/run_engine.h"
#include "report/run/source_switch.h"
#include "report/run/view_source.h"

namespace report {
namespace {

// The properties below accept or refuse a call by this kind. The order matters too:
// GetPropSourceName tests the ranges 1 to 5 and 3 to 5, so a new kind must not be slipped in
// between without checking it.
enum SourceKind : uint32_t { kNoSource = 0, kFileSource = 1, kQuerySource = 2, kZoneSource = 3, kViewSource = 4,
                             kBoundsSource = 5 };
enum ReportError : uint32_t {
    kBoundsOutsideKinds = 210027,
    kZoneOutsideKind = 210028,
    kViewOutsideKind = 210029,
    kNoSourceKind = 210033,
    kEmptySourceName = 210034,
    kBrowsedOutsideKind = 210049,
    kSelectionOutsideKind = 210050,
    kMarginWhilePrinting = 210030,
    kHtmlOutsidePrinting = 210068,
};
// These two share a value but not a meaning: the first is compared with reportKind, the second is
// passed to FindBlockOfKind.
constexpr uint32_t kLabelReport = 4;
constexpr uint16_t kLabelBlock = 4;
// The two modifiable properties each own one bit, Total or Interface. The All bit makes both of
// them read true; the setters here do not set it and clear it once both own bits are off.
enum ModifiableBit : uint32_t { kModifiableAll = 1u << 1, kModifiableTotal = 1u << 2, kModifiableInterface = 1u << 4 };

// Returns 0, the failure result of the accessors, so that a caller can refuse in one return
// statement. A null error is accepted and the refusal is then carried by the result alone.
uint32_t Refuse(CXError* error, uint32_t id) {
    if (error) error->SetError(id);
    return 0;
}

// The run engine's or data source's part, built with the print job.
uint32_t ThroughEngine(CXError* error) {
    ReportPropertyNotSupported(error);
    return 0;
}

// The query is pending from the engine's making until its source opens;
// once it ran, the running source's names no longer change: such writes
// succeed and change nothing.
bool QueryRan(const RunEngine* engine) { return engine && !engine->sourceNeedsOpen; }

template <typename Source>
Source* RunningSource(RunEngine* engine) {
    // Null covers three cases: no engine, an engine without a source, and a source of another
    // class. Callers must test the result before using it.
    return engine ? dynamic_cast<Source*>(engine->source) : nullptr;
}

// A query report's bounds are its running source's first two parameters.
uint32_t QueryBound(RunEngine* engine, bool lower, CXValue* value, CXError* error) {
    auto* query = RunningSource<QuerySource>(engine);
    // The caller's cell stays untouched on this path; it is written after the source has been
    // found.
    if (!query) return ThroughEngine(error);
    CopyValue(lower ? &query->FirstParameter() : &query->SecondParameter(), value);
    return 1;
}

// The text of a source-name write: 0 for an empty value, 210034 for an
// empty text.
uint32_t SourceNameText(CXValue* value, CXError* error, CXString& text) {
    // The type is tested before the text is read, because reading converts the cell to text in
    // place and the empty value could no longer be told apart. This path returns 0 without setting
    // an error, while an empty text sets one.
    if (value->Type() == 0) return 0;
    ReadTextValue(value, text);
    return text.IsEmpty() ? Refuse(error, kEmptySourceName) : 1;
}

// A memory zone's or a view's name, which the running source takes while
// its query is pending.
template <typename Source>
uint32_t WriteSourceName(RunEngine* engine, CXValue* value, CXError* error, void (Source::*set)(const char16_t*)) {
    // This comes before the text is looked at, so once the query ran even an empty name returns 1.
    if (QueryRan(engine)) return 1;
    CXString text;
    if (!SourceNameText(value, error, text)) return 0;
    // The name is handed to the running source and is not kept in the report here; with no source
    // of this class the call still returns 1.
    if (Source* source = RunningSource<Source>(engine)) (source->*set)(text.GetText());
    return 1;
}

template <typename Source>
uint32_t ReadSourceName(RunEngine* engine, CXValue* value, const std::u16string& (Source::*get)() const) {
    Source* source = RunningSource<Source>(engine);
    // A report with no matching running source reads as an empty text and succeeds, unlike the
    // bounds and record counts, which fail without an engine.
    SetStringValue(value, source ? (source->*get)().c_str() : u"");
    return 1;
}

}  // namespace

// The bound is stored with the type it came with, since no conversion is made. Other source kinds
// refuse the write, even kind 1, whose bound can be read.
uint32_t ReportObject::SetPropMinValue(CXValue* value, CXError* error) {
    if (sourceKind != kBoundsSource) return Refuse(error, 210039);
    CopyValue(value, &lowerBound);
    return 1;
}

// Kind 5 answers from the report's own field and works without a job. Kind 1 asks the running
// QuerySource for its first parameter and so fails before there is one. The remaining kinds are
// refused.
uint32_t ReportObject::GetPropMinValue(CXValue* value, CXError* error) {
    // CopyValue returns nothing, so the comma expression supplies the 1 that reports success; the
    // short getters below use the same form.
    if (sourceKind == kBoundsSource) return CopyValue(&lowerBound, value), 1;
    if (sourceKind == kFileSource) return QueryBound(runEngine, true, value, error);
    return Refuse(error, kBoundsOutsideKinds);
}

uint32_t ReportObject::SetPropMaxValue(CXValue* value, CXError* error) {
    if (sourceKind != kBoundsSource) return Refuse(error, 210039);
    CopyValue(value, &upperBound);
    return 1;
}

uint32_t ReportObject::GetPropMaxValue(CXValue* value, CXError* error) {
    if (sourceKind == kBoundsSource) return CopyValue(&upperBound, value), 1;
    // Passing false selects the source's second parameter, the upper bound.
    if (sourceKind == kFileSource) return QueryBound(runEngine, false, value, error);
    return Refuse(error, kBoundsOutsideKinds);
}

uint32_t ReportObject::SetPropMemZoneName(CXValue* value, CXError* error) {
    if (sourceKind != kZoneSource) return Refuse(error, kZoneOutsideKind);
    // The member pointer also fixes the source class that WriteSourceName looks for, so a running
    // source of another class is left alone.
    return WriteSourceName(runEngine, value, error, &MemoryZoneSource::SetZoneName);
}

uint32_t ReportObject::GetPropMemZoneName(CXValue* value, CXError* error) {
    if (sourceKind != kZoneSource) return Refuse(error, kZoneOutsideKind);
    return ReadSourceName(runEngine, value, &MemoryZoneSource::ZoneName);
}

uint32_t ReportObject::SetPropViewName(CXValue* value, CXError* error) {
    if (sourceKind != kViewSource) return Refuse(error, kViewOutsideKind);
    return WriteSourceName(runEngine, value, error, &ViewSource::SetViewName);
}

uint32_t ReportObject::GetPropViewName(CXValue* value, CXError* error) {
    if (sourceKind != kViewSource) return Refuse(error, kViewOutsideKind);
    return ReadSourceName(runEngine, value, &ViewSource::ViewName);
}

// The record counts are the run engine's; a report on no job has none.
uint32_t ReportObject::SetPropTotalNbRec(CXValue* value, CXError* error) {
    if (!runEngine) return ThroughEngine(error);
    // The limit is stored as read, without a range check; a value that cannot be converted becomes
    // 0.
    runEngine->recordLimit = ReadIntegerValue(value);
    return 1;
}
uint32_t ReportObject::GetPropTotalNbRec(CXValue* value, CXError* error) {
    if (!runEngine) return ThroughEngine(error);
    SetIntegerValue(value, runEngine->recordLimit);
    return 1;
}
// The printed and read counts belong to the engine, so scripts may read them on a job, but a write
// is refused whether or not there is one.
uint32_t ReportObject::SetPropNbPrintedRec(CXValue*, CXError* error) { return Refuse(error, 210039); }
uint32_t ReportObject::GetPropNbPrintedRec(CXValue* value, CXError* error) {
    if (!runEngine) return ThroughEngine(error);
    SetIntegerValue(value, runEngine->recordsPrinted);
    return 1;
}
uint32_t ReportObject::SetPropNbRecRead(CXValue*, CXError* error) { return Refuse(error, 210039); }
uint32_t ReportObject::GetPropNbRecRead(CXValue* value, CXError* error) {
    if (!runEngine) return ThroughEngine(error);
    SetIntegerValue(value, runEngine->recordsRead);
    return 1;
}

// Defines the setter and getter of a flag kept as 0 or 1. A value that cannot be converted reads
// as false and so clears the flag; the error argument is unused and both calls return 1.
#define REPORT_FLAG_PROPERTY(name, field)                                             \
    uint32_t ReportObject::SetProp##name(CXValue* value, CXError*) {                  \
        field = ReadBooleanValue(value) ? 1 : 0;                                      \
        return 1;                                                                     \
    }                                                                                 \
    uint32_t ReportObject::GetProp##name(CXValue* value, CXError*) {                  \
        SetBooleanValue(value, field != 0);                                           \
        return 1;                                                                     \
    }
REPORT_FLAG_PROPERTY(PageEndStick, pageEndStick)
REPORT_FLAG_PROPERTY(PageByPagePrint, pageByPage)
#undef REPORT_FLAG_PROPERTY

#define REPORT_REAL_PROPERTY(name, field)                                             \
    uint32_t ReportObject::SetProp##name(CXValue* value, CXError*) {                  \
        field = ReadRealValue(value);                                                 \
        return 1;                                                                     \
    }                                                                                 \
    uint32_t ReportObject::GetProp##name(CXValue* value, CXError*) {                  \
        SetRealValue(value, field);                                                   \
        return 1;                                                                     \
    }
REPORT_REAL_PROPERTY(VSpace, verticalSpacing)
REPORT_REAL_PROPERTY(HSpace, horizontalSpacing)
#undef REPORT_REAL_PROPERTY

uint32_t ReportObject::SetMargin(double& margin, CXValue* value, CXError* error, bool horizontal) {
    // Margins are locked while the job prints, but the getters keep working. The margin argument
    // is a reference to one of the report's four fields, so the assignment below changes the
    // report itself.
    if (printJob && printJob->Printing()) return Refuse(error, kMarginWhilePrinting);
    // Must be taken before the margin is assigned, so that ScaleToWidth receives the widths from
    // before and after the change.
    const double oldWidth = UsableWidth();
    margin = ReadRealValue(value);
    // Rescaling follows a left or right margin alone, and then just for a report that fits its
    // width, is not a nested run, is not a label report and has no fixed width. In the other cases
    // the margin changes and the content keeps its size.
    if (horizontal && fitToWidth && !nestedRun && reportKind != kLabelReport && !fixedWidthWord)
        ScaleToWidth(oldWidth, UsableWidth());
    return 1;
}

// The last argument tells SetMargin whether the usable width is affected: false for top and
// bottom, true for left and right.
uint32_t ReportObject::SetPropTopMargin(CXValue* value, CXError* error) { return SetMargin(topMargin, value, error, false); }
uint32_t ReportObject::SetPropBottomMargin(CXValue* value, CXError* error) {
    return SetMargin(bottomMargin, value, error, false);
}
uint32_t ReportObject::SetPropLeftMargin(CXValue* value, CXError* error) { return SetMargin(leftMargin, value, error, true); }
uint32_t ReportObject::SetPropRightMargin(CXValue* value, CXError* error) {
    return SetMargin(rightMargin, value, error, true);
}
uint32_t ReportObject::GetPropTopMargin(CXValue* value, CXError*) { return SetRealValue(value, topMargin), 1; }
uint32_t ReportObject::GetPropBottomMargin(CXValue* value, CXError*) { return SetRealValue(value, bottomMargin), 1; }
uint32_t ReportObject::GetPropLeftMargin(CXValue* value, CXError*) { return SetRealValue(value, leftMargin), 1; }
uint32_t ReportObject::GetPropRightMargin(CXValue* value, CXError*) { return SetRealValue(value, rightMargin), 1; }

// Sets the error itself when the report has no label block, so the four label size accessors just
// return 0 on null.
BlockObject* ReportObject::LabelBlock(CXError* error) const {
    BlockObject* block = FindBlockOfKind(kLabelBlock);
    if (!block) ReportPropertyNotSupported(error);
    return block;
}

uint32_t ReportObject::SetPropLabelHeight(CXValue* value, CXError* error) {
    BlockObject* block = LabelBlock(error);
    return block ? block->SetPropHeight(value, error) : 0;
}
uint32_t ReportObject::GetPropLabelHeight(CXValue* value, CXError* error) {
    BlockObject* block = LabelBlock(error);
    return block ? block->GetPropHeight(value, error) : 0;
}
uint32_t ReportObject::SetPropLabelWidth(CXValue* value, CXError* error) {
    BlockObject* block = LabelBlock(error);
    // The block's own setter decides about the value, and its result and error pass through
    // unchanged.
    return block ? block->SetWidth(value, error) : 0;
}
uint32_t ReportObject::GetPropLabelWidth(CXValue* value, CXError* error) {
    BlockObject* block = LabelBlock(error);
    if (!block) return 0;
    // The result of a width read comes from here, because GetWidth is called without an error and
    // its outcome is not used.
    block->GetWidth(value);
    return 1;
}

uint32_t ReportObject::SetPropNbLabel(CXValue* value, CXError*) {
    // There is no lower limit here, unlike the label copies: -1 is held as 4294967295 and cast
    // back to -1 when read.
    labelCount = uint32_t(ReadIntegerValue(value));
    return 1;
}
uint32_t ReportObject::GetPropNbLabel(CXValue* value, CXError*) { return SetIntegerValue(value, int32_t(labelCount)), 1; }

// Before the job a report renames its source; on a job, while the query
// is pending, the running source takes the name too.
uint32_t ReportObject::SetPropSourceName(CXValue* value, CXError* error) {
    // Tested ahead of the source kind and the text, so after the query ran a write returns 1 even
    // for a report with no source or for an empty name.
    if (QueryRan(runEngine)) return 1;
    if (sourceKind == kNoSource) return Refuse(error, kNoSourceKind);
    CXString text;
    ReadTextValue(value, text);
    // A value that cannot be converted has become an empty text by now and is refused with the
    // same error.
    if (text.IsEmpty()) return Refuse(error, kEmptySourceName);
    RenameSource(text.GetText());
    // An engine may exist while it has no source yet; the report's own name, set just above, is
    // then the one that changed.
    if (runEngine && runEngine->source) runEngine->source->SetName(text.GetText());
    return 1;
}

uint32_t ReportObject::GetPropSourceName(CXValue* value, CXError*) {
    // Kinds 3 to 5 take the name from the running source when there is one. Kinds 1 and 2 use the
    // report's stored name even on a job, and a report of kind 0 reads as an empty text.
    const bool fromSource = sourceKind >= kZoneSource && sourceKind <= kBoundsSource && runEngine && runEngine->source;
    if (fromSource) return SetStringValue(value, runEngine->source->GetName()), 1;
    const bool named = sourceKind >= kFileSource && sourceKind <= kBoundsSource;
    SetStringValue(value, named ? sourceName.GetText() : u"");
    return 1;
}

uint32_t ReportObject::SetPropNbCopy(CXValue* value, CXError*) {
    int32_t n = ReadIntegerValue(value);
    // Anything below 1 is stored as -1, and the getter turns that back into 1: writing 0 stores -1
    // and reads 1. Code that uses the field directly has to expect the -1.
    copies = n < 1 ? -1 : n;
    return 1;
}
uint32_t ReportObject::GetPropNbCopy(CXValue* value, CXError*) { return SetIntegerValue(value, copies < 1 ? 1 : copies), 1; }

uint32_t ReportObject::SetPropNbLabelCopy(CXValue* value, CXError*) {
    int32_t n = ReadIntegerValue(value);
    // Here the limit is applied on writing, so the field itself holds at least 1 after a write and
    // the getter needs no correction.
    labelCopies = uint32_t(n < 1 ? 1 : n);
    return 1;
}
uint32_t ReportObject::GetPropNbLabelCopy(CXValue* value, CXError*) {
    return SetIntegerValue(value, int32_t(labelCopies)), 1;
}

uint32_t ReportObject::SetPropMsgSortSel(CXValue* value, CXError*) {
    ReadTextValue(value, sortMessage);
    return 1;
}
uint32_t ReportObject::GetPropMsgSortSel(CXValue* value, CXError*) { return SetStringValue(value, sortMessage.GetText()), 1; }

uint32_t ReportObject::SetPropBrowsedItem(CXValue* value, CXError* error) {
    // Stands before the kind test, so on a report whose query ran a write succeeds for the other
    // kinds too, while reading there is still refused.
    if (QueryRan(runEngine)) return 1;
    if (sourceKind != kBoundsSource) return Refuse(error, kBrowsedOutsideKind);
    // The report keeps its own copy, which serves reads until a RecordSetSource runs. An empty
    // text is accepted here, unlike in the source names.
    ReadTextValue(value, browsedItem);
    if (auto* records = RunningSource<RecordSetSource>(runEngine)) records->SetKeyItem(browsedItem.GetText());
    return 1;
}
uint32_t ReportObject::GetPropBrowsedItem(CXValue* value, CXError* error) {
    if (sourceKind != kBoundsSource) return Refuse(error, kBrowsedOutsideKind);
    auto* records = RunningSource<RecordSetSource>(runEngine);
    // The running source's key item wins over the stored text, so a read shows what the engine is
    // using.
    SetStringValue(value, records ? records->KeyItem().c_str() : browsedItem.GetText());
    return 1;
}

// The class name in the call is needed: without it the method would call itself without end.
uint32_t ReportObject::SetPropHTML(CXValue* value, CXError* error) { return ReportElement::SetPropHTML(value, error); }
uint32_t ReportObject::GetPropHTML(CXValue* value, CXError* error) {
    // The destination is asked for during printing and not before; the null test must come first,
    // as a report may have no job.
    if (!(printJob && printJob->Printing())) return Refuse(error, kHtmlOutsidePrinting);
    SetBooleanValue(value, printJob->IsHtmlDestination() != 0);
    return 1;
}

uint32_t ReportObject::SetPropSelectionOnly(CXValue* value, CXError* error) {
    if (sourceKind != kQuerySource) return Refuse(error, kSelectionOutsideKind);
    // Reduced to 0 or 1 so that the comparison with the stored flag below tells a real change from
    // a repeated write.
    const uint32_t flag = ReadBooleanValue(value) ? 1 : 0;
    // Writing the value already held ends here, which spares the engine from having its source
    // replaced for nothing.
    if (flag == selectionOnly) return 1;
    // Stored before the source is replaced, so the report already carries the new choice when
    // ReplaceEngineSource runs.
    selectionOnly = flag;
    if (runEngine) ReplaceEngineSource(*runEngine, sourceKind);
    return 1;
}
uint32_t ReportObject::GetPropSelectionOnly(CXValue* value, CXError* error) {
    if (sourceKind != kQuerySource) return Refuse(error, kSelectionOutsideKind);
    SetBooleanValue(value, selectionOnly != 0);
    return 1;
}

uint32_t ReportObject::SetPropLabelNumberToStart(CXValue* value, CXError*) {
    int32_t n = ReadIntegerValue(value);
    // Scripts count labels from 1 and the field counts from 0: writing 5 stores 4, which the
    // getter returns as 5. Zero and negative numbers store 0 and read back as 1.
    firstLabelNumber = uint32_t(n < 1 ? 0 : n - 1);
    return 1;
}
uint32_t ReportObject::GetPropLabelNumberToStart(CXValue* value, CXError*) {
    return SetIntegerValue(value, int32_t(firstLabelNumber + 1)), 1;
}

uint32_t ReportObject::SetPropInterfaceModifiableWithReportsAndQueries(CXValue* value, CXError*) {
    if (ReadBooleanValue(value)) {
        modifiableFlags |= kModifiableInterface;
        return 1;
    }
    modifiableFlags &= ~kModifiableInterface;
    // The All bit goes when neither own bit is left. From 22 (2 + 4 + 16), switching this property
    // off leaves 6, so it still reads true through the All bit; switching the Total property off
    // as well leaves 0.
    if (!(modifiableFlags & kModifiableTotal)) modifiableFlags &= ~kModifiableAll;
    return 1;
}
uint32_t ReportObject::GetPropInterfaceModifiableWithReportsAndQueries(CXValue* value, CXError*) {
    // The masked bits are turned into a bool by the call, so any nonzero result, here 2, 16 or 18,
    // reads as true.
    return SetBooleanValue(value, modifiableFlags & (kModifiableInterface | kModifiableAll)), 1;
}

uint32_t ReportObject::SetPropAllModifiableWithReportsAndQueries(CXValue* value, CXError*) {
    if (ReadBooleanValue(value)) {
        modifiableFlags |= kModifiableTotal;
        return 1;
    }
    modifiableFlags &= ~kModifiableTotal;
    // Mirrors the Interface setter, so the two properties can be switched off in either order and
    // the All bit falls with the second.
    if (!(modifiableFlags & kModifiableInterface)) modifiableFlags &= ~kModifiableAll;
    return 1;
}
uint32_t ReportObject::GetPropAllModifiableWithReportsAndQueries(CXValue* value, CXError*) {
    return SetBooleanValue(value, modifiableFlags & (kModifiableTotal | kModifiableAll)), 1;
}

}  // namespace report
