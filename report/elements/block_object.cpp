/*
 * Keeps the controls of one report block and takes them through loading, printing and layout.
 * ReadRecord replaces the controls and links breaks, ResolveEvents then asks the VM once which
 * procedures exist, and the two print event methods rely on what it noted. The controls list holds
 * a counted reference to each control, while eventControls repeats some of those pointers
 * uncounted, so a control that goes must leave both. A print event that fails stops the job
 * through the owner.
 */
#include "report/elements/block_object.h"

#include <algorithm>
#include <new>
#include <vector>

#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/control_object.h"
#include "report/elements/job_requests.h"
#include "report/elements/record_reader.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/break_key.h"

namespace report {
namespace {

constexpr uint32_t kWordFVersion = 56;
constexpr uint32_t kBreakOpening = 6;
constexpr uint32_t kBreakClosing = 7;
constexpr uint32_t kReservedFooterKind = 11;
constexpr uint32_t kWidthOutsideControls = 210021;
constexpr double kWidthTolerance = 0.1;
// The least bytes of a control record: its head before version 60.
constexpr uint32_t kControlRecordBytes = 151;

uint32_t IdLow(uint64_t id) { return uint32_t(id); }
uint32_t IdHigh(uint64_t id) { return uint32_t(id >> 32); }

// Spans [s1, e1) and [s2, e2) meet; spans that only touch do not.
bool SpansMeet(double s1, double e1, double s2, double e2) {
    // [0, 10) and [10, 20) do not meet: 10 < 10 is false in the first test and the other two fail
    // as well. [0, 10) and [9, 20) meet by the first test, as 9 < 10.
    return (s1 <= s2 && s2 < e1) || (s1 < e2 && e2 <= e1) || (s2 <= s1 && s1 < e2);
}

bool Overlap(const cabi::LayoutRect& a, const cabi::LayoutRect& b) {
    return SpansMeet(a.left, a.right, b.left, b.right) && SpansMeet(a.top, a.bottom, b.top, b.bottom);
}

}  // namespace

BlockObject::BlockObject(ReportObject* owner) : PositionedElement(owner) {}

BlockObject::~BlockObject() {
    for (ControlObject* control : controls) control->Release();
}

void BlockObject::AppendControl(ControlObject* control) { controls.push_back(control); }

bool BlockObject::RemoveControl(ControlObject* control) {
    for (auto at = controls.begin(); at != controls.end(); ++at) {
        if (*at != control) continue;
        controls.erase(at);
        // RunBeforePrintEvents looks a control up in eventControls to notice that a procedure
        // removed it, and the caller may drop the last reference, so the pointer must leave this
        // list too.
        std::erase(eventControls, control);
        return true;
    }
    return false;
}

ControlObject* BlockObject::FindChildByName(const char16_t* name) const {
    for (ControlObject* control : controls)
        if (name && control->Name().EqualsNoCaseText(name)) return control;
    return nullptr;
}

// A block of kind 11 hands its visibility to the print job, which reserves
// its height.
uint32_t BlockObject::SetPropVisible(CXValue* value, CXError* error) {
    PositionedElement::SetPropVisible(value, error);
    if (typeCode == kReservedFooterKind && !owner->reserveHiddenFooter) ReserveFooterHeight(owner);
    return 1;
}

uint32_t BlockObject::ReadRecord(CXMemoryStream& stream) {
    RecordReader reader(stream);
    if (!ReadHead(reader)) return 0;
    reader.U32(wordA);
    reader.U32(breakKey);
    reader.U32(wordC);
    reader.U32(wordD);
    reader.U32(wordE);
    // Older records have no wordF; reading it there would take the bytes of wordG and shift all
    // that follows.
    if (owner->descriptionVersion >= kWordFVersion) reader.U32(wordF);
    reader.U32(wordG);
    for (ControlObject* control : controls) control->Release();
    controls.clear();
    // These pointers carry no reference and may dangle once the controls are released; the cleared
    // flag lets ResolveEvents run again for the new ones.
    eventControls.clear();
    eventsResolved = false;
    uint32_t count = 0;
    if (!reader.Count(count, kControlRecordBytes)) return 0;
    // Linking needs the breakKey read above and must come before the loop, which copies the link
    // word into each control ahead of the control's own record.
    if (typeCode == kBreakOpening || typeCode == kBreakClosing) LinkBreak();
    for (uint32_t i = 0; i < count; ++i) {
        auto* control = new (std::nothrow) ControlObject(owner, this);
        if (!control) return 0;
        control->runTime[kBreakLinkWord] = runTime[kBreakLinkWord];
        // Joining the list before reading means a control whose record fails still belongs to the
        // block, which releases it on the next read or in the destructor.
        controls.push_back(control);
        if (!control->ReadRecord(stream)) return 0;
    }
    return 1;
}

uint32_t BlockObject::WriteRecord(CXMemoryStream& stream) {
    PositionedElement::WriteRecord(stream);
    stream.WriteUInt32(wordA);
    stream.WriteUInt32(breakKey);
    stream.WriteUInt32(wordC);
    stream.WriteUInt32(wordD);
    stream.WriteUInt32(wordE);
    stream.WriteUInt32(wordF);
    stream.WriteUInt32(wordG);
    stream.WriteUInt32(uint32_t(controls.size()));
    for (ControlObject* control : controls) control->WriteRecord(stream);
    return 1;
}

// A closing block joins the first link whose expression equals its breakKey; an opening block
// makes a new link without searching. Opening and then closing blocks with key 3 therefore share
// one link, as headerBlock and footerBlock, while a closing block that finds no match makes its
// own. If allocation fails the link word stays as it was.
void BlockObject::LinkBreak() {
    if (typeCode == kBreakClosing) {
        for (int32_t i = 0; i < owner->BreakLinkCount(); ++i) {
            BreakKey* link = owner->BreakLinkAt(i);
            if (link->expression != breakKey) continue;
            link->footerBlock = this;
            runTime[kBreakLinkWord] = reinterpret_cast<uintptr_t>(link);
            return;
        }
    }
    auto* link = new (std::nothrow) BreakKey(displayedItem.GetText(), breakKey);
    if (!link) return;
    (typeCode == kBreakOpening ? link->headerBlock : link->footerBlock) = this;
    owner->AddBreakLink(link);
    runTime[kBreakLinkWord] = reinterpret_cast<uintptr_t>(link);
}

void BlockObject::ResolveEvents(cabi::ReportVMObject* execution) {
    // Without a VM the flag stays false, so a later call with one still resolves; after that the
    // answers stand until ReadRecord resets the flag.
    if (eventsResolved || !execution) return;
    eventsResolved = true;
    hasBeforePrint = execution->HasEventCode(IdLow(UniqueId()), IdHigh(UniqueId()), kBeforePrintEvent) ? 1 : 0;
    hasAfterPrint = execution->HasEventCode(IdLow(UniqueId()), IdHigh(UniqueId()), kAfterPrintEvent) ? 1 : 0;
    for (ControlObject* control : controls) {
        uint32_t low = IdLow(control->UniqueId()), high = IdHigh(control->UniqueId());
        if (execution->HasEventCode(low, high, kBeforePrintEvent)) eventControls.push_back(control);
        if (execution->HasEventCode(low, high, kControlEvent19)) {
            control->hasEvent19 = 1;
            owner->event19Flag = 1;
        }
    }
}

// Makes the element the VM's current object, runs its procedure and answers false when the VM
// returns 0. The execution object is not tested here, so callers must check it first, as both
// print methods do.
bool BlockObject::RunEvent(PositionedElement& element, uint32_t event, CXError* error) {
    cabi::ReportVMObject* execution = owner->GetExecutionObject();
    cabi::ElementAdapter* adapter = element.Adapter();
    execution->SetCurrentObject(adapter);
    uint64_t id = element.UniqueId();
    bool ran = execution->RunEvent(IdLow(id), IdHigh(id), event, 0, 0, error) != 0;
    if (adapter) adapter->Release();
    else element.Release();
    return ran;
}

void BlockObject::RunBeforePrintEvents(CXError* error) {
    if (JobStopping(owner) || !owner->GetExecutionObject()) return;
    // The block's own procedure runs before those of its controls; when it fails, none of theirs
    // run.
    if (hasBeforePrint && !RunEvent(*this, kBeforePrintEvent, error)) return StopJobNow(owner);
    // A procedure may clone or delete this block's controls: the events run
    // over the controls as they stood, each held, skipping one deleted since.
    std::vector<ControlObject*> held(eventControls);
    for (ControlObject* control : held) control->AddRef();
    bool failed = false;
    for (ControlObject* control : held) {
        // After a failure the remaining procedures are skipped, but the loop does not return, so
        // the release loop below still balances each AddRef.
        if (failed || control->UniqueId() == 0 || std::find(eventControls.begin(), eventControls.end(), control) ==
                                                      eventControls.end())
            continue;
        failed = !RunEvent(*control, kBeforePrintEvent, error);
    }
    for (ControlObject* control : held) control->Release();
    if (failed) RequestJobStop(owner);
}

void BlockObject::RunAfterPrintEvent(CXError* error) {
    if (JobStopping(owner) || !owner->GetExecutionObject()) return;
    if (!hasAfterPrint || UniqueId() == 0) return;
    if (!RunEvent(*this, kAfterPrintEvent, error)) RequestJobStop(owner);
}

// The layout of each drawing control takes the bitmap the drawing was
// saved to.
void BlockObject::RefreshDrawingControls(cabi::LayoutObject* blockLayout) {
    for (ControlObject* control : controls) {
        if ((control->typeCode != 18 && control->typeCode != 23) || !control->drawingDC) continue;
        control->SaveDrawingAsBitmap();
        HandImageToLayout(blockLayout, *control);
    }
}

// Compares each control with all the others. One that overlaps nothing gets 1; the rest count up
// from 1 in list order. If A and C overlap and B stands alone, A gets 1, B gets 1 and C gets 2, so
// overlapping controls never share an altitude.
void BlockObject::AssignAltitudes() {
    int32_t next = 1;
    for (ControlObject* control : controls) {
        bool overlaps = false;
        for (ControlObject* other : controls)
            if (other != control && Overlap(control->rect, other->rect)) overlaps = true;
        control->altitude = overlaps ? next++ : 1;
    }
}

void BlockObject::ResolveImagePaths(ReportObject* report) {
    ResolveImagePath(report);
    for (ControlObject* control : controls) control->ResolveImagePath(report);
}

void BlockObject::RescaleFonts(uint32_t resolution) {
    for (ControlObject* control : controls) control->RescaleFont(resolution);
}

uint32_t BlockObject::SetWidth(CXValue* value, CXError* error) {
    rect.right = rect.left + ReadRealValue(value);
    for (ControlObject* control : controls) {
        // With a width of 150, a control ending at 150.05 is accepted and one ending at 150.2
        // makes the call fail.
        if (Width() + kWidthTolerance >= control->rect.right) continue;
        if (error) error->SetError(kWidthOutsideControls, GetName());
        return 0;
    }
    return 1;
}

void BlockObject::GetWidth(CXValue* value) { SetRealValue(value, Width()); }

}  // namespace report
