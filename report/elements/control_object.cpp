/*
 * Keeps a report control's value, text, fonts and print-time resources during a run. SetValue
 * sends the text of type 19 to a chunked text store and other values to StoreValue, which converts
 * them to suit valueKind and can pass them to a linked control. Rich text also lives in an object
 * that GetDrawingObject builds from the store on demand; once it exists, GetRichText copies its
 * text back before answering. GetDrawingDC must have made a surface before SaveDrawingAsBitmap can
 * write one. The destructor gives back what these paths left behind.
 */
#include "report/elements/control_object.h"

#include <cmath>
#include <new>

#include "abi/database_context.h"
#include "abi/library_object.h"
#include "abi/element_adapter.h"
#include "abi/picture_data_holder.h"
#include "abi/report_vm_object.h"
#include "frame/platform_helpers/mul_div.h"
#include "platform/files/file_api.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"
#include "report/elements/block_object.h"
#include "report/elements/control_files.h"
#include "report/elements/item_description.h"
#include "report/elements/job_requests.h"
#include "report/elements/picture_data_holder_base.h"
#include "report/elements/report_object.h"
#include "report/elements/rich_text.h"
#include "report/elements/script_values.h"
#include "report/model/currency_converter.h"
#include "report/run/display_text.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

constexpr uint32_t kChunkUnits = 255;
// Greater than any chunk count, so the count check in ReadTextStore stops at it without a test of
// its own.
constexpr uint32_t kStoreEnd = 0xFFFFFFFFu;
constexpr uint32_t kNoWord = 0xFFFFFFFFu;

// The middle flag plays no part: flags {0, 1, 0} keep no previous value.
bool KeepsPreviousValue(const uint32_t flags[3]) { return flags[0] || flags[2]; }

// Every "," of a text value becomes ".".
void CommasToPoints(CXValue* value) {
    CXString text;
    ReadTextValue(value, text);
    text.ReplaceAll(u",", u".");
    CXValue::SetType18(value, text.GetText());
}

// A previous value of type 0 has not been set and stays that way; otherwise both end up with the
// same type.
void ConvertBoth(CXValue* a, CXValue* b, uint16_t type) {
    CXValue::ConvertTo(a, type);
    if (b->Type() != 0) CXValue::ConvertTo(b, type);
}

}  // namespace

ControlObject::ControlObject(ReportObject* owner, BlockObject* parent) : PositionedElement(owner), parent(parent) {}

ControlObject::~ControlObject() {
    if (picture) picture->Release();
    // Must run before the description is released, because it tests embeddedDescription and passes
    // the whole control to DeleteDescriptionMetafiles.
    DeleteMadeFiles();
    if (embeddedDescription) embeddedDescription->Release();
    if (drawingDC) {
        // GDI does not delete a bitmap that is still selected into a device context, so the former
        // one goes back in first.
        SelectObject(drawingDC, previousBitmap);
        DeleteObject(drawingBitmap);
        DeleteDC(drawingDC);
    }
    if (bindingObject) bindingObject->Release();
    ReleaseRichTextObject();
}

void ControlObject::DeleteMadeFiles() {
    // A nested run leaves its files on disk.
    if (owner->nestedRun) return;
    if (embeddedDescription) {
        // Without an embedded description `image` is not taken for a file of this control and
        // stays.
        if (!imageFromScript && !image.IsEmpty()) DeleteFileW(image.GetText());
        DeleteDescriptionMetafiles(*this);
    }
    if (!madeBitmap.IsEmpty()) DeleteFileW(madeBitmap.GetText());
}

void ControlObject::StoreValue(const CXValue* value) {
    // The old value has to be saved before the next line overwrites it.
    if (KeepsPreviousValue(optionFlags)) CopyValue(&displayedValue, &previousValue);
    CopyValue(value, &displayedValue);
    valueChanged = 1;
    switch (valueKind) {
    case 0:
        // With a display mask the value keeps the type it came with.
        if (displayMask.IsEmpty()) ConvertBoth(&displayedValue, &previousValue, 18);
        return;
    case 1:
    case 4:
        if (IsNumberType(&displayedValue)) return;
        // Text such as "12,5" becomes "12.5" here and is then converted to type 12. A value that
        // is already a number has returned above, with both types unchanged.
        CommasToPoints(&displayedValue);
        ConvertBoth(&displayedValue, &previousValue, 12);
        return;
    case 2:
    case 3:
        ConvertBoth(&displayedValue, &previousValue, 18);
        return;
    case 5:
        if (IsNumberType(&displayedValue)) return;
        ConvertBoth(&displayedValue, &previousValue, 9);
        return;
    // Covers the initial valueKind of -1 too: the value is stored unconverted.
    default:
        return;
    }
}

void ControlObject::SetValue(CXValue* value) {
    // Type 19 ends here: displayedValue, valueChanged and the linked control are not touched.
    if (typeCode == 19) {
        CXString text;
        ReadTextValue(value, text);
        SetRichText(text);
        return;
    }
    StoreValue(value);
    if (typeCode == 28) {
        // The text is read from a copy, so nothing that reading does to its argument can reach the
        // value used further down.
        CXValue copy(*value);
        ReadTextValue(&copy, type28Text);
    }
    if (!linkedControlName.IsEmpty()) {
        ReportElement* linked = owner->FindElementByName(linkedControlName.GetText());
        ControlObject* control = linked && linked != this ? static_cast<PositionedElement*>(linked)->AsControl() : nullptr;
        // Calling StoreValue rather than SetValue limits the transfer to one step. The linked
        // control's own link is not followed, so two controls that name each other do not loop.
        if (control) control->StoreValue(value);
        if (linked && !control && linked->GetElementKind() == 10) linked->Release();
    }
    if (typeCode == 18 || typeCode == 23) SetPicture(value);
}

void ControlObject::SetPicture(CXValue* value) {
    // Stays null for a value of any type but 28 and 30, so such a value removes the current
    // picture.
    cabi::PictureDataHolder* replacement = nullptr;
    if (value->Type() == 28) replacement = PictureDataHolderBase::FromBinaryValue(value);
    if (value->Type() == 30) replacement = PictureDataHolderBase::FromObjectValue(value);
    if (picture) picture->Release();
    picture = replacement;
}

void ControlObject::GetValue(CXValue* out) {
    if (typeCode == 19) {
        CXString text;
        GetRichText(text);
        SetStringValue(out, text.GetText());
        return;
    }
    if (typeCode == 21) return SetStringValue(out, GetName());
    if (typeCode == 28) return SetStringValue(out, type28Text.GetText());
    CopyValue(&displayedValue, out);
}

void ControlObject::GetFormattedValue(CXValue* out) {
    // `out` is left untouched when there is no value, so the caller has to give it a sensible
    // content beforehand.
    if (displayedValue.IsNull() || displayedValue.Type() == 0) return;
    if (!currencyEnabled) return CopyValue(&displayedValue, out);
    CurrencyConverter converter(memoryCurrency, displayCurrency, roundingOption, owner->exchangeRates);
    converter.ConvertValue(&displayedValue, out);
}

void ControlObject::RefreshCaption() {
    if (captionStale) FormatDisplayText(*this, owner);
}

void ControlObject::SetCurrencyOptions(uint32_t enable, uint16_t memory, uint16_t display, uint32_t rounding,
                                       const char16_t* linkedName) {
    currencyEnabled = enable;
    memoryCurrency = memory;
    displayCurrency = display;
    roundingOption = rounding;
    // A null name becomes an empty one, which turns off the transfer in SetValue.
    linkedControlName = linkedName ? linkedName : u"";
}

void ControlObject::LoadTextStore(CXMemoryStream& stream) { textStore.CopyContentFrom(stream); }

void ControlObject::WriteTextStore(CXMemoryStream& store, const CXString& text) {
    store.Clear();
    const char16_t* units = text.GetText();
    uint32_t left = uint32_t(text.GetLength());
    // The loop body runs at least once, so empty text still gets a chunk with count 0 before the
    // end mark. A text of 300 units gives chunks of 255 and 45.
    do {
        uint32_t n = left < kChunkUnits ? left : kChunkUnits;
        store.WriteUInt32(n);
        for (uint32_t i = 0; i < n; ++i) store.WriteUInt16(uint16_t(units[i]));
        units += n;
        left -= n;
    } while (left > 0);
    store.WriteUInt32(kStoreEnd);
    store.Seek(0, 0);
}

// Counts add up over all chunks; a chunk count past 255 or past the bytes
// left ends the text.
void ControlObject::ReadTextStore(CXMemoryStream& store, CXString& out) {
    std::u16string text;
    store.Seek(0, 0);
    while (store.GetLength() - store.GetPosition() >= 4) {
        uint32_t n = store.ReadUInt32();
        // The end mark, 0xFFFFFFFF, also leaves the loop here, being greater than 255. Text
        // gathered from earlier chunks is kept.
        if (n > kChunkUnits || uint64_t(n) * 2 > store.GetLength() - store.GetPosition()) break;
        for (uint32_t i = 0; i < n; ++i) text += char16_t(store.ReadUInt16());
    }
    out.AssignN(text.c_str(), int32_t(text.size()));
}

void ControlObject::SetRichText(const CXString& text) {
    // Object and store are written together, so the store still has the text when the object is
    // absent.
    if (richTextObject) RichTextSet(richTextObject, text);
    WriteTextStore(textStore, text);
}

void ControlObject::GetRichText(CXString& out) {
    if (richTextObject) {
        CXString current;
        RichTextGet(richTextObject, current);
        // The object's text may have changed since the store was written, so it is brought into
        // the store first and the answer below comes from there.
        SetRichText(current);
    }
    ReadTextStore(textStore, out);
}

// When the object library cannot be opened the print job is asked to stop
// and rich text lives in the text store alone.
void* ControlObject::GetDrawingObject() {
    if (!ObjectLibraryAvailable()) return nullptr;
    if (!richTextObject) {
        CXString text;
        ReadTextStore(textStore, text);
        bool refused = false;
        richTextObject = CreateRichTextObject(owner->vmHost, text, &refused);
        if (refused) RequestJobStop(owner);
        if (!richTextObject) return nullptr;
    }
    // The caller gets a reference of its own to release; the control keeps the first one until
    // ReleaseRichTextObject.
    richTextObject->AddRef();
    return richTextObject;
}

void ControlObject::ReleaseRichTextObject() {
    // The qualifier is needed: the member of the same name hides the free function.
    report::ReleaseRichTextObject(richTextObject);
    richTextObject = nullptr;
}

// Scales the sizes in the stored rich text, or the control's own font when the store is empty.
// Only the store is rewritten, so scaling belongs before GetDrawingObject builds its object.
void ControlObject::ScaleFontSizes(double oldScale, double newScale) {
    if (oldScale == 0.0) return;
    CXString text;
    ReadTextStore(textStore, text);
    if (text.IsEmpty()) {
        font.lfHeight = LONG(std::trunc(font.lfHeight / oldScale * newScale));
        return;
    }
    std::u16string in(text.GetText()), scaled;
    for (size_t at = 0; at < in.size();) {
        // A digit must follow, so "\fs24" is a size while "\fswiss" is copied through unchanged.
        bool marker = in.compare(at, 3, u"\\fs") == 0 && at + 3 < in.size() && in[at + 3] >= u'0' && in[at + 3] <= u'9';
        if (!marker) {
            scaled += in[at++];
            continue;
        }
        scaled += u"\\fs";
        at += 3;
        double n = 0;
        while (at < in.size() && in[at] >= u'0' && in[at] <= u'9') n = n * 10 + (in[at++] - u'0');
        // Fractions are cut off: going from scale 100 to 150, "\fs24" becomes "\fs36" and 25 gives
        // 37, not 37.5.
        double size = std::trunc(n * newScale / oldScale);
        CXString digits;
        digits.Format(u"%.0f", size);
        scaled += digits.GetText();
    }
    WriteTextStore(textStore, CXString(scaled.c_str(), int32_t(scaled.size())));
}

void ControlObject::RescaleFont(uint32_t resolution) {
    if (resolution == 0) return;
    HDC screen = GetDC(nullptr);
    int32_t pixelsY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Goes through points: a height of -50 at resolution 300 is -12 points, which gives -16 on a
    // screen with 96 pixels per inch.
    int32_t points = frame::nMulDivRound(font.lfHeight, 72, int32_t(resolution));
    font.lfHeight = -frame::nMulDivRound(-points, pixelsY, 72);
}

ControlObject* ControlObject::Duplicate(const char16_t* newName, double x, double y, uint32_t word) {
    auto* copy = new (std::nothrow) ControlObject(owner, parent);
    if (!copy) return nullptr;
    // The copy is made by writing this control's record to memory and reading it into the new one,
    // so what the record lacks must be set by hand below.
    CXMemoryStream record(1, 0, 64);
    WriteRecord(record);
    record.Seek(0, 0);
    uint16_t version = owner->descriptionVersion;
    // ReadRecord must see the version of the record just written, not that of the loaded
    // description, which is put back right after.
    owner->descriptionVersion = kDescriptionVersion;
    copy->ReadRecord(record);
    owner->descriptionVersion = version;
    copy->fontNumber = fontNumber;
    copy->cloned = 1;
    copy->SetName(newName);
    if (word != kNoWord) copy->layoutWordQ = word;
    // -1.0 means "keep the position". y is looked at only when x is given, so x = -1 with y = 50
    // moves nothing.
    if (x != -1.0) {
        double width = Width();
        copy->rect.left = x;
        copy->rect.right = x + width;
        if (y != -1.0) {
            double height = Height();
            copy->rect.top = y;
            copy->rect.bottom = y + height;
        }
    }
    if (parent) parent->AppendControl(copy);
    return copy;
}

uint32_t ControlObject::BelongsToGroup(const char16_t* name) const {
    if (groupNames.IsEmpty() || !name) return 0;
    std::u16string names(groupNames.GetText());
    size_t start = 0;
    while (true) {
        size_t comma = names.find(u',', start);
        std::u16string field = names.substr(start, comma == std::u16string::npos ? std::u16string::npos : comma - start);
        // Whole fields are compared: with "North,South" the name "South" matches the second field,
        // but "Nor" matches none.
        if (CXString(field.c_str(), int32_t(field.size())).EqualsNoCaseText(name)) return 1;
        if (comma == std::u16string::npos) return 0;
        start = comma + 1;
    }
}

void ControlObject::RunningCalculationCheck() {
    // Without a displayed item, type 16 gets a calculation only for sub-kinds 6 and 9.
    if (displayedItem.IsEmpty() && typeCode == 16 && subKind != 6 && subKind != 9) return;
    if (subKind != 0 && (typeCode == 16 || typeCode == 20)) CreateRunningCalculation();
}

void ControlObject::CreateRunningCalculation() {
    if (subKind == 3) owner->recordCountFlag = 1;
    CXValue::ConvertTo(&inputMask, 18);
    CXString mask;
    ReadTextValue(&inputMask, mask);
    auto* link = reinterpret_cast<BreakKey*>(runTime[kBreakLinkWord]);
    bool takesLastGroup = subKind == 4 || subKind == 5 || subKind == 9 || subKind == 10 || subKind == 11;
    // These sub-kinds fall back to the last break link of the report when the control has none of
    // its own.
    if (!link && takesLastGroup && owner->BreakLinkCount() > 0) link = owner->BreakLinkAt(owner->BreakLinkCount() - 1);
    // The settings point into the local `mask`, so its text pointer is valid only until this
    // method returns.
    RunningCalculationSettings settings{displayedItem.GetText(), subKind, calculationOption, valueKind, mask.GetText(),
                                        link, currencyEnabled, memoryCurrency, displayCurrency, roundingOption,
                                        owner->exchangeRates};
    auto* calculation = new (std::nothrow) RunningCalculation(this, settings);
    if (!calculation) return;
    runningCalculation = calculation;
    // Both the control and the report now hold the pointer; the control's destructor does not
    // delete it.
    owner->AddRunningCalculation(calculation);
}

void ControlObject::RunEvent19(cabi::ReportVMObject* execution, cabi::VMCountedObject* eventObject, CXError* error) {
    if (UniqueId() == 0 || !execution) return;
    cabi::ElementAdapter* adapter = Adapter();
    SetEventObject(eventObject);
    execution->SetCurrentObject(adapter);
    // The 64-bit id travels as its low and high 32-bit halves. The event object is set on the
    // control only around this call.
    bool ran = execution->RunEvent(uint32_t(UniqueId()), uint32_t(UniqueId() >> 32), kControlEvent19, 0, 0, error);
    SetEventObject(nullptr);
    if (!ran) RequestJobStop(owner);
    if (adapter) adapter->Release();
    else Release();
}

void ControlObject::AdjustToMargins() {
    if (rect.left == 0.0) return;
    // Moves a rectangle with no negative edge back by the margins; negative edges are moved
    // forward instead, each axis by itself. Left and right shift together, as do top and bottom,
    // so the size stays. With margin 2, left 5 becomes 3 and left -1 becomes 1.
    if (rect.left >= 0 && rect.top >= 0) {
        rect.left -= owner->leftMargin;
        rect.right -= owner->leftMargin;
        rect.top -= owner->topMargin;
        rect.bottom -= owner->topMargin;
        return;
    }
    if (rect.left < 0) {
        rect.left += owner->leftMargin;
        rect.right += owner->leftMargin;
    }
    if (rect.top < 0) {
        rect.top += owner->topMargin;
        rect.bottom += owner->topMargin;
    }
}

void* ControlObject::GetDrawingDC() {
    if (typeCode != 18 && typeCode != 23) return nullptr;
    if (drawingDC) return drawingDC;
    double pixels[4];
    GetPixelRect(pixels);
    HDC screen = GetDC(nullptr);
    drawingDC = CreateCompatibleDC(screen);
    // Made from the screen's context, because a fresh memory context holds a monochrome bitmap and
    // would yield another one. Pixels come as top, bottom, left, right.
    drawingBitmap = CreateCompatibleBitmap(screen, int(std::trunc(pixels[3] - pixels[2])),
                                           int(std::trunc(pixels[1] - pixels[0])));
    ReleaseDC(nullptr, screen);
    // Either both handles exist or neither does, so a later call can try again and the destructor
    // can rely on drawingDC alone.
    if (!drawingDC || !drawingBitmap) {
        if (drawingBitmap) DeleteObject(drawingBitmap);
        if (drawingDC) DeleteDC(drawingDC);
        drawingDC = nullptr;
        drawingBitmap = nullptr;
        return nullptr;
    }
    previousBitmap = SelectObject(drawingDC, drawingBitmap);
    return drawingDC;
}

uint32_t ControlObject::SaveDrawingAsBitmap() {
    if (!drawingDC) return 0;
    CXString path;
    if (!WriteDrawingBitmap(*this, path)) return 0;
    image = path;
    // Remembered separately from `image`, so the file is still deleted if a script later chooses
    // another image.
    madeBitmap = path;
    imageFromScript = 0;
    return 1;
}

}  // namespace report
