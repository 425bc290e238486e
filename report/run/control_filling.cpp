// Control filling: each control's value read from the record, its running
// calculation or the print job; the display text made from it (masks,
// currency, blank-if-zero, repeated values); embedded "[%" ... "%]"
// expressions and page tokens expanded in captions and streams.
#include <new>
#include <utility>

#include "abi/currency_table.h"
#include "abi/database_context.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/control_layout.h"
#include "report/run/data_source.h"
#include "report/run/display_text.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/record_reads.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"
#include "report/run/value_formatting.h"
#include "report/run/value_truths.h"
#include "values/value.h"
#include "values/value_calc.h"

namespace report {
namespace {

// Control kinds.
constexpr uint16_t kCaptionKind = 14, kDataKind = 15, kCalculatedKind = 16, kImageKind = 18, kRtfKind = 19,
                   kPresetKind = 20, kDrawingKind = 23, kPlainTextKind = 24, kCheckBoxKind = 26, kLinkKind = 27;
// How PrepareControls reads each kind's value.
struct KindSource {
    uint16_t kind;
    ValueSource source;
};
// A kind missing from this table gives kNone: PrepareControls passes over it, and ReadRecordValue
// returns 0 without touching the output value.
constexpr KindSource kKindSources[] = {
    {kDataKind, ValueSource::kItem},     {kRtfKind, ValueSource::kItem},       {kPlainTextKind, ValueSource::kItem},
    {kCheckBoxKind, ValueSource::kItem}, {kLinkKind, ValueSource::kItem},      {kImageKind, ValueSource::kBinary},
    {kDrawingKind, ValueSource::kBinary},
};

// Calculation kinds.
constexpr uint16_t kPageNumberKind = 17, kOwnTextKind = 18, kPageCountKind = 19;
// The check box's characters.
constexpr char16_t kChecked = 254, kUnchecked = 111;
// Value types that are no text: binary strings and objects.
constexpr uint8_t kBinaryType = 28, kObjectType = 30;
// Value types that are numbers, and the value type code whose zeros are blanks.
constexpr uint8_t kFirstNumberType = 2, kLastNumberType = 15;
constexpr int32_t kZeroDigitsValueType = 2;

const char16_t kOpen[] = u"[%";
const char16_t kClose[] = u"%]";
const char16_t kRtfLineEnd[] = u"\\par ";
const char16_t kRtfStart[] = u"{\\rtf1";
// The second dimension of 10 is the nine units of a token and its closing zero; a longer token
// needs a larger one.
const char16_t kPageTokens[][10] = {u"[NUMPAGE]", u"[PAGENUM]"};

ValueSource SourceOf(uint16_t kind) {
    for (const KindSource& row : kKindSources)
        if (row.kind == kind) return row.source;
    return ValueSource::kNone;
}

bool IsPageNumberKind(uint32_t kind) { return kind == kPageNumberKind || kind == kPageCountKind; }

// The value's text; "" for a value without one.
CXString TextOf(const CXValue& value) {
    CXString text;
    if (!HasValue(value)) return text;
    CXValue copy(value);
    ReadTextValue(&copy, text);
    return text;
}

// The text of a value stream: its chunks joined (0 when memory ran out,
// with what was read).
uint32_t AppendStreamText(CXMemoryStream& stream, CXString& out) {
    // An encoded stream is decoded in place first. When that fails nothing is appended, so a
    // caller that ignores the result sees an empty text.
    if (stream.IsEncoded() && !stream.Decode()) return 0;
    ControlObject::ReadTextStore(stream, out);
    return 1;
}

bool HasDynamicCaption(const ControlObject& control) { return control.caption.Find(kOpen) >= 0; }

bool HasDynamicStream(ControlObject& control) {
    CXString text;
    AppendStreamText(control.textStore, text);
    return text.Find(kOpen) >= 0;
}

// Tells which controls get their final text on the finished layout, in ApplyLateTexts, instead of
// from the record: rich texts and captions holding "[%", and preset controls that show a page
// number. CollectDynamicControls gives these no item binding.
bool IsLateControl(ControlObject& control) {
    switch (control.typeCode) {
        case kRtfKind: return HasDynamicStream(control);
        case kPresetKind: return IsPageNumberKind(control.subKind);
        case kCaptionKind: return HasDynamicCaption(control);
        default: return false;
    }
}

// Blank-if-zero: null, untyped, a number equal to 0, or a text that is
// empty once its spaces (and, for value type code 2, its zeros) go.
bool CountsAsZero(const ControlObject& control, const CXValue& value) {
    if (!HasValue(value)) return true;
    if (value.Type() >= kFirstNumberType && value.Type() <= kLastNumberType) {
        const CXValue zero(0);
        return VmHolds(nValueEqualToCell, value, zero);
    }
    CXString text = TextOf(value);
    text.ReplaceAll(u" ", u"");
    // Zeros go wherever they stand, but one other character keeps the value visible: "0 00" ends
    // up empty and counts as zero, while "100" leaves "1" and does not.
    if (control.valueKind == kZeroDigitsValueType) text.ReplaceAll(u"0", u"");
    return text.IsEmpty();
}

// The display currency's name in the report's exchange-rate table.
CXString CurrencyText(const ControlObject& control, const ReportObject* report) {
    CXString text;
    const cabi::CurrencyTableRecord* table = report ? report->exchangeRates : nullptr;
    if (!control.currencyEnabled || !table || !table->names || control.displayCurrency >= table->count) return text;
    // A name takes at most 7 units of its table entry and is cut at the first zero unit, so a
    // shorter name loses its padding. No table, or an index past its end, gives an empty text,
    // which FormatDisplayText passes on as no currency.
    text.AssignN(table->names[control.displayCurrency], 7);
    text.Truncate(text.FindChar(0) >= 0 ? text.FindChar(0) : text.GetLength());
    return text;
}

bool HidesRepeats(const ControlObject& control) { return control.optionFlags[0] || control.optionFlags[2]; }

// The value's display text is what shows; repeated values and blanks show nothing.
bool ShowsValue(ControlObject& control, const CXValue& value) {
    const bool zero = control.blankWhenZero && CountsAsZero(control, value);
    // The blank test comes before printAgain is looked at, so a blanked zero does not use up the
    // request: it stays set for the next value that can show.
    if (zero) return false;
    if (!HidesRepeats(control)) return true;
    if (control.printAgain) {
        control.printAgain = 0;
        return true;
    }
    // An untyped previous value means there is nothing to compare with yet, so the value shows.
    if (control.previousValue.Type() == 0) return true;
    return !SameValue(value, control.previousValue);
}

// Writes the text as chunks of at most 255 units and the closing length.
void RewriteStream(CXMemoryStream& stream, const CXString& text) { ControlObject::WriteTextStore(stream, text); }

ControlLayout* AsControlLayout(cabi::LayoutObject* layout) { return dynamic_cast<ControlLayout*>(layout); }

}  // namespace

// Reads through the bound item when CollectDynamicControls has found one, otherwise by item name.
// A null or failed read still returns 1 with an empty value, so the control is cleared rather than
// left with the previous record's value. The result is 0 when there is no binding and either the
// item name is empty or there is no source.
uint32_t RunEngine::ReadControlValue(ControlObject* control, CXValue* out) {
    if (control->bindingObject) {
        CXValue::Clear(out);
        const uint32_t index = control->bindingIndex < 0 ? 0 : uint32_t(control->bindingIndex);
        if (control->bindingObject->Property(cabi::kItemNullState, index)) return 1;
        if (!control->bindingObject->ReadValue(index, out)) CXValue::Clear(out);
        return 1;
    }
    if (control->displayedItem.IsEmpty() || !source) return 0;
    if (!source->GetItemValue(control->displayedItem.GetText(), out)) CXValue::Clear(out);
    return 1;
}

// An own-text control takes its caption as its value and needs no calculation, so that case is
// tested first. Page numbers come from the job and not from the accumulated result, with 1
// standing in when there is no job. Without a calculation the result is 0 and the output is left
// as it was.
uint32_t RunEngine::ReadCalculatedValue(ControlObject* control, CXValue* out) {
    if (control->subKind == kOwnTextKind) {
        CXValue::SetType18(out, control->caption.GetText());
        return 1;
    }
    RunningCalculation* calculation = control->runningCalculation;
    if (!calculation) return 0;
    if (IsPageNumberKind(calculation->kind)) {
        CXValue::SetType8(out, job ? job->pageNumber : 1);
        return 1;
    }
    CopyValue(&calculation->result, out);
    return 1;
}

uint32_t RunEngine::ReadBinaryControlValue(ControlObject* control, CXValue* out) {
    if (control->displayedItem.IsEmpty() || !source) return 0;
    // When the binary read fails, the item is read the ordinary way, which returns 1 even for an
    // empty value.
    if (source->GetBinaryValue(control->displayedItem.GetText(), out)) return 1;
    return ReadControlValue(control, out);
}

uint32_t RunEngine::ReadRecordValue(ControlObject* control, CXValue* out) {
    switch (SourceOf(control->typeCode)) {
        case ValueSource::kItem: return ReadControlValue(control, out);
        case ValueSource::kBinary: return ReadBinaryControlValue(control, out);
        case ValueSource::kNone: break;
    }
    return 0;
}

uint32_t RunEngine::ReadValueOfKind(ControlObject* control, CXValue* out) {
    if (control->typeCode == kCalculatedKind || control->typeCode == kPresetKind) return ReadCalculatedValue(control, out);
    return ReadRecordValue(control, out);
}

// Gives the record's values to the controls of every block. Controls whose source, binding and
// item name agree can share one read, which Restart makes fresh for this pass. Calculated and
// preset controls are not handled here; PrepareCalculatedControls does them block by block.
uint32_t RunEngine::PrepareControls() {
    if (!report) return 0;
    // Taken for the pass: a pass run from inside this one makes its own.
    RecordReads reads = std::move(recordReads);
    reads.Restart();
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            ControlObject* control = block->ControlAt(c);
            const ValueSource kind = SourceOf(control->typeCode);
            if (kind == ValueSource::kNone) continue;
            const RecordReads::Key key{kind, control->bindingObject, control->bindingIndex, &control->displayedItem};
            CXValue* read = reads.Value(key, [this, control](CXValue* out) { return ReadRecordValue(control, out); });
            if (!read) continue;
            // A rich text control turns the value it is given into text: it
            // gets a copy, and the read stays as it was for the others.
            if (control->typeCode == kRtfKind) {
                CXValue value(*read);
                control->SetValue(&value);
            } else {
                control->SetValue(read);
            }
            // This follows SetValue so that whatever that call leaves in the flag is overwritten.
            control->valueChanged = 0;
            control->runTime[kRefreshWord] = 1;
        }
    }
    recordReads = std::move(reads);
    return 1;
}

uint32_t RunEngine::PrepareCalculatedControls(BlockObject* block) {
    if (!block) return 0;
    for (int32_t c = 0; c < block->ControlCount(); ++c) {
        ControlObject* control = block->ControlAt(c);
        if (control->typeCode != kCalculatedKind && control->typeCode != kPresetKind) continue;
        CXValue value;
        // A calculated control without a calculation keeps the value it has, because the read
        // returns 0.
        if (ReadCalculatedValue(control, &value)) control->SetValue(&value);
    }
    return 1;
}

// Makes the caption from the displayed value in a fixed order: formatted value, pick list line,
// blank and repeat test, then mask and currency. Own texts and page numbers leave early, so they
// are neither masked nor blanked.
void FormatDisplayText(ControlObject& control, ReportObject* report) {
    control.captionStale = 0;
    // Without a currency or a pick list the displayed value shows as it is.
    const bool asDisplayed = !control.currencyEnabled && control.displayMask.IsEmpty() &&
                             !control.displayedValue.IsNull() && control.displayedValue.Type() != 0;
    CXValue formatted;
    if (!asDisplayed) control.GetFormattedValue(&formatted);
    // This is a reference: for a value shown as it is, the steps below work on the control's own
    // displayed value, not on a copy.
    CXValue& value = asDisplayed ? control.displayedValue : formatted;
    // The caption is the source of an own-text control's value in ReadCalculatedValue, so it must
    // not be rewritten here.
    if (control.subKind == kOwnTextKind) return;
    if (IsPageNumberKind(control.subKind)) {
        control.caption = TextOf(value);
        return;
    }
    PickListLine(control.displayMask, value);
    const CXString currency = CurrencyText(control, report);
    if (!ShowsValue(control, value)) {
        control.caption.Empty();
        return;
    }
    FormatMaskedValue(report, control.valueKind, value, control.inputMask, control.caption, 0,
                      currency.IsEmpty() ? nullptr : currency.GetText());
}

// Calculations call this as they accumulate, so formatting is put off by setting a flag. Controls
// that hide repeats can't wait: ShowsValue compares with the previous value and uses up
// printAgain, and both may have moved on by the time the caption is wanted.
void MarkCaptionStale(ControlObject& control, ReportObject* report) {
    if (HidesRepeats(control)) return FormatDisplayText(control, report);
    control.captionStale = 1;
}

void RunEngine::FormatControlValue(ControlObject* control) { FormatDisplayText(*control, report); }

uint32_t RunEngine::FormatControlText(ControlObject* control) {
    if (control->displayedItem.IsEmpty() && !HasValue(control->displayedValue)) return 1;
    const uint8_t type = control->displayedValue.Type();
    // Binary strings and objects have no text form, so the image text is emptied; another type of
    // value leaves its text there.
    if (type == kBinaryType || type == kObjectType) control->image.Empty();
    else control->image = TextOf(control->displayedValue);
    return 1;
}

// Turns the displayed values into what the layout shows, so values must have been set by
// PrepareControls and PrepareCalculatedControls before. The target differs by kind: caption, image
// text or second text.
uint32_t RunEngine::FillControls(BlockObject* block) {
    if (!block) return 0;
    for (int32_t c = 0; c < block->ControlCount(); ++c) {
        ControlObject* control = block->ControlAt(c);
        switch (control->typeCode) {
            case kCaptionKind:
            case kPlainTextKind: control->caption = TextOf(control->displayedValue); break;
            case kDataKind:
            case kCalculatedKind:
            case kPresetKind: FormatControlValue(control); break;
            case kImageKind: FormatControlText(control); break;
            case kCheckBoxKind: {
                CXValue copy(control->displayedValue);
                control->caption = ReadBooleanValue(&copy) ? kChecked : kUnchecked;
                break;
            }
            case kLinkKind: control->secondText = TextOf(control->displayedValue); break;
            default: break;  // kind 19 keeps its text in its stream
        }
    }
    return 1;
}

// Writes the stream's own text back to it, which leaves it decoded and in the chunk form of
// WriteTextStore. If decoding fails the rewrite is skipped.
uint32_t RunEngine::WriteTextToStream(CXMemoryStream* stream) {
    if (!stream) return 0;
    CXString text;
    if (!AppendStreamText(*stream, text)) return 0;
    RewriteStream(*stream, text);
    return 1;
}

uint32_t RunEngine::WriteRtfText(cabi::LayoutObject*, CXMemoryStream* stream) {
    if (!stream) return 0;
    CXString text;
    if (!AppendStreamText(*stream, text)) return 0;
    ExpandDynamicText(&text, 1);
    RewriteStream(*stream, text);
    return 1;
}

// The expansion works on a copy, which then goes back through SetControlText so that the layout
// itself takes the new text.
uint32_t RunEngine::WriteControlCaption(cabi::LayoutObject* layout) {
    CXString* caption = layout ? layout->GetControlText() : nullptr;
    if (!caption) return 0;
    CXString text(*caption);
    ExpandDynamicText(&text, 0);
    layout->SetControlText(&text);
    return 1;
}

// Replaces each "[%name%]" by its value, moving from left to right. For "Total [% Sum %] EUR" with
// Sum giving 12, "Total " goes to the result, the name is trimmed to "Sum", "12" follows, and the
// search goes on in " EUR". Values go straight to the result and are not searched again, so a
// value that itself holds "[%" can't make the loop run on.
uint32_t RunEngine::ExpandDynamicText(CXString* text, uint32_t rtf) {
    if (!text) return 0;
    CXString rest(*text), result;
    for (int32_t open = rest.Find(kOpen); open >= 0; open = rest.Find(kOpen)) {
        result.Append(rest.Left(open).GetText());
        rest = rest.MidFrom(open + 2);
        const int32_t close = rest.Find(kClose);
        if (close < 0) {
            // An opening mark without a closing one is ordinary text: the mark is put back and the
            // remainder is added after the loop, so "a [% b" comes out unchanged.
            result.Append(kOpen);
            break;
        }
        CXString name = rest.Left(close);
        name.Trim();
        CXString value;
        EvaluateEmbeddedExpression(name.GetText(), &value);
        if (rtf) {
            // Pairs are reduced first; otherwise the carriage return of each pair would stay in
            // the text beside the paragraph mark.
            value.ReplaceAll(u"\r\n", u"\n");
            value.ReplaceAll(u"\n", kRtfLineEnd);
        }
        value.Trim();
        result.Append(value.GetText());
        rest = rest.MidFrom(close + 2);
    }
    result.Append(rest.GetText());
    *text = result;
    return 1;
}

// Looks the name up as a source item first, then as a control, and last as an expression, so an
// item hides a control of the same name. A null item stops the search with an empty text. When
// nothing matches, the marks and the name are put back, which keeps the unresolved name visible;
// ExpandDynamicText uses the text and ignores the result.
uint32_t RunEngine::EvaluateEmbeddedExpression(const char16_t* name, CXString* out) {
    out->Empty();
    CXValue value;
    if (source && source->GetItemValue(name, &value)) {
        *out = TextOf(value);
        return HasValue(value) ? 1 : 0;
    }
    if (ControlObject* control = report ? report->FindControlByName(name) : nullptr) {
        // MarkCaptionStale may have left the caption unformatted, so it is refreshed before it is
        // copied.
        control->RefreshCaption();
        *out = control->caption;
        return 1;
    }
    CXValue::Clear(&value);
    if (source && source->EvaluateExpression(name, &value)) {
        *out = TextOf(value);
        return HasValue(value) ? 1 : 0;
    }
    out->Append(kOpen);
    out->Append(name);
    out->Append(kClose);
    return 0;
}

// Here the value stream holds the wording with its page tokens and the layout's text holds the
// page number. With text "7", "Page [NUMPAGE]" becomes "Page 7" in the stream, and the text is
// then emptied, so the number has to be in place before this call. With an empty stream the text
// stays as it is.
void RunEngine::ApplyPageTokens(cabi::LayoutObject* layout) {
    ControlLayout* control = AsControlLayout(layout);
    if (!control || control->GetTypeCode() != kPresetKind || control->valueStream.GetLength() == 0) return;
    CXString text;
    if (!AppendStreamText(control->valueStream, text)) return;
    for (const char16_t* token : kPageTokens) text.ReplaceAll(token, control->text.GetText());
    RewriteStream(control->valueStream, text);
    control->text.Empty();
}

// A rich text child whose stream does not start with the RTF header becomes a multiline data
// control with that text. ApplyLateTexts goes by the child's kind and passes over a converted one,
// so embedded expressions have to be expanded before this step.
void RunEngine::ConvertPlainRtfControls(cabi::LayoutObject* blockLayout) {
    CXArray* children = blockLayout ? blockLayout->GetItemArray() : nullptr;
    for (int32_t i = 0; children && i < children->Count(); ++i) {
        cabi::LayoutObject* layout = *static_cast<cabi::LayoutObject**>(children->At(i));
        if (layout->GetTypeCode() != kRtfKind) continue;
        ControlLayout* child = AsControlLayout(layout);
        if (!child || child->valueStream.GetLength() == 0) continue;
        CXString text;
        AppendStreamText(child->valueStream, text);
        if (text.StartsWith(kRtfStart)) continue;
        child->text = text;
        child->SetTypeCode(kDataKind);
        child->multiline = 1;
        child->valueStream.Clear();
    }
}

void RunEngine::ApplyLateTexts(cabi::LayoutObject* blockLayout) {
    if (lateControls.Count() == 0) return;
    auto* block = dynamic_cast<BlockLayout*>(blockLayout);
    if (!block || !block->Attributes()) return;
    for (int32_t i = 0; i < lateControls.Count(); ++i) {
        ControlObject* control = *static_cast<ControlObject**>(lateControls.At(i));
        BlockObject* parent = control->Parent();
        // Late controls of all blocks share one list, so those of other blocks are filtered out by
        // block name, case ignored. A missing parent name is compared as an empty one.
        if (!parent || !block->Attributes()->name.EqualsNoCaseText(parent->GetName() ? parent->GetName() : u""))
            continue;
        cabi::LayoutObject* child = block->FindChild(control->GetName());
        if (!child) continue;
        // The kind is the layout child's, not the control's, since ConvertPlainRtfControls can
        // change it on the layout alone.
        switch (child->GetTypeCode()) {
            case kCaptionKind: WriteControlCaption(child); break;
            case kRtfKind: WriteRtfText(child, child->CreateStream()); break;
            case kPresetKind: ApplyPageTokens(child); break;
            default: break;
        }
    }
}

// Sorts the report's controls into late ones, held in lateControls with a reference each, and ones
// bound to their source item. The old list is released first, so a second call does not enter a
// control twice. A binding already present is kept.
void RunEngine::CollectDynamicControls() {
    ReleaseLateControls();
    if (!report) return;
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            ControlObject* control = block->ControlAt(c);
            if (IsLateControl(*control)) {
                control->AddRef();
                lateControls.Append(&control);
                continue;
            }
            if (control->displayedItem.IsEmpty() || !source || control->bindingObject) continue;
            int32_t index = -1;
            // The item and index found here let ReadControlValue skip the lookup by name for each
            // record. When nothing is found the binding stays null and reads go by name.
            control->bindingObject = static_cast<cabi::DatabaseItem*>(source->FindItem(control->displayedItem.GetText(), &index));
            control->bindingIndex = index;
        }
    }
}

void RunEngine::DropLateControl(ControlObject* control) {
    for (int32_t i = 0; i < lateControls.Count(); ++i) {
        if (*static_cast<ControlObject**>(lateControls.At(i)) != control) continue;
        // The entry leaves the list before the reference is given up, because Release may end the
        // control's life and the list must not keep a pointer to it.
        lateControls.RemoveAt(i);
        control->Release();
        return;
    }
}

// Gives back the references taken in CollectDynamicControls. Emptying the list afterwards makes a
// repeated call harmless and makes ApplyLateTexts return at once.
void RunEngine::ReleaseLateControls() {
    for (int32_t i = 0; i < lateControls.Count(); ++i) (*static_cast<ControlObject**>(lateControls.At(i)))->Release();
    lateControls.RemoveAll();
}

}  // namespace report
