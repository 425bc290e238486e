/*
 * Gives the run's layouts their common storage, copying and lifetime: plain attributes sit in the
 * object itself, while the half words, records J and K, altitude and children sit in a content
 * part. That part is either a heap object from CreateContentPart or one embedded in the derived
 * layout, and destruction, release and reuse each depend on which it is. A part has to exist
 * before Init or CopyFrom runs, because the setters drop such values without one. The reference
 * count starts at one, and the Release that brings it to zero ends in DeleteThis.
 */
#include "report/run/layout_object_base.h"

#include <new>

#include "abi/control_adapter.h"
#include "frame/streams/memory_stream.h"
#include "report/run/control_layout.h"
#include "report/run/sorted_element_list.h"

namespace report {
namespace {

// Copied out by CopyRecordJ when there is no content part, so the caller's record is written
// either way.
cabi::LayoutRecord gNoRecord{};

}  // namespace

// An inline content part is gone already, with the derived layout's members.
LayoutObjectBase::~LayoutObjectBase() {
    if (content != inlineContent) delete content;
    DropAttachedObject();
}

void LayoutObjectBase::DropAttachedObject() {
    if (attachedObject) attachedObject->Release();
    attachedObject = nullptr;
}

// The rectangle and the other attributes keep their old values here, so whoever takes the layout
// next has to set them again.
bool LayoutObjectBase::EmptyForReuse() {
    if (!inlineContent || (content && content != inlineContent)) return false;
    content = inlineContent;
    content->ReleaseItems();
    DropAttachedObject();
    // A plain store is enough: the last reference is gone, so no other holder counts at the same
    // time.
    refCount.store(1, std::memory_order_relaxed);
    return true;
}

uint32_t LayoutObjectBase::CreateContentPart() {
    if (!content) content = new (std::nothrow) SortedElementList();
    return 1;
}

void LayoutObjectBase::Init(const cabi::LayoutAttributes* a) {
    rect = a->rect;
    typeCode = a->typeCode;
    layoutWordA = a->layoutWordA;
    flags = a->flags;
    layoutWordC = a->layoutWordC;
    layoutWordD = a->layoutWordD;
    layoutPair = a->layoutPair;
    transparent = a->transparent;
    fillColour = a->fillColour;
    imageName = a->imageName ? a->imageName : u"";
    SetHalfWordG(a->halfWordG);
    SetHalfWordH(a->halfWordH);
    if (a->recordJ) SetRecordJ(a->recordJ);
    if (a->recordK) SetRecordK(a->recordK);
    layoutValueE = a->layoutValueE;
    layoutValueF = a->layoutValueF;
}

void LayoutObjectBase::CopyBaseAttributes(cabi::LayoutObject* other) {
    other->GetRect(&rect);
    typeCode = other->GetTypeCode();
    layoutWordA = other->GetLayoutWordA();
    flags = other->GetFlags();
    layoutWordC = other->GetLayoutWordC();
    layoutWordD = other->GetLayoutWordD();
    layoutPair = other->GetLayoutPair();
    transparent = other->GetTransparent();
    fillColour = other->GetFillColour();
    other->CopyImageName(&imageName);
    layoutValueE = other->GetLayoutValueE();
    layoutValueF = other->GetLayoutValueF();
}

// Children are not copied here; AddItems does that. When the other layout has no content part,
// this one's half words, records and altitude stay as they were.
void LayoutObjectBase::CopyFrom(cabi::LayoutObject* other) {
    CopyBaseAttributes(other);
    if (!other->GetContentPart()) return;
    SetHalfWordG(other->GetHalfWordG());
    SetHalfWordH(other->GetHalfWordH());
    SetRecordJ(other->GetRecordJRef());
    SetRecordK(other->GetRecordKRef());
    SetAltitude(other->GetAltitude());
}

// Without a content part the content accessors answer 0 or do nothing.
cabi::LayoutContentPart* LayoutObjectBase::GetContentPart() { return content; }
uint16_t LayoutObjectBase::GetHalfWordG() { return content ? content->halfWordG : 0; }
uint16_t LayoutObjectBase::GetHalfWordH() { return content ? content->halfWordH : 0; }
void LayoutObjectBase::CopyRecordJ(cabi::LayoutRecord* out) { *out = content ? content->recordJ : gNoRecord; }
cabi::LayoutRecord* LayoutObjectBase::GetRecordJRef() { return content ? &content->recordJ : nullptr; }
cabi::LayoutRecord* LayoutObjectBase::GetRecordKRef() { return content ? &content->recordK : nullptr; }
CXArray* LayoutObjectBase::GetItemArray() { return content ? &content->items : nullptr; }
int32_t LayoutObjectBase::GetAltitude() { return content ? content->altitude : 0; }

void LayoutObjectBase::SetAltitude(int32_t altitude) {
    if (content) content->altitude = altitude;
}

void LayoutObjectBase::SetHalfWordG(uint16_t value) {
    if (content) content->halfWordG = value;
}

void LayoutObjectBase::SetHalfWordH(uint16_t value) {
    if (content) content->halfWordH = value;
}

void LayoutObjectBase::SetRecordJ(const cabi::LayoutRecord* record) {
    if (content && record) content->recordJ = *record;
}

void LayoutObjectBase::SetRecordK(const cabi::LayoutRecord* record) {
    if (content && record) content->recordK = *record;
}

// Each child of the source becomes a control layout of this one.
void LayoutObjectBase::AddItems(cabi::LayoutContentPart* source) {
    if (!content || !source) return;
    auto* list = static_cast<SortedElementList*>(source);
    for (int32_t i = 0; i < list->Count(); ++i) {
        auto* child = new (std::nothrow) ControlLayout();
        if (!child) return;
        // Has to precede CopyFrom, which would otherwise lose the half words, records and
        // altitude.
        child->CreateContentPart();
        child->CopyFrom(list->At(i));
        content->Append(child);
    }
}

void LayoutObjectBase::SortItems(uint32_t byPosition) {
    if (content) content->Sort(byPosition != 0);
}

int32_t LayoutObjectBase::Release() {
    // fetch_sub answers the count before the subtraction: with two holders it gives 2, so left is
    // 1 and the layout lives on. The acquire-release order lets the thread that deletes see what
    // the other holders wrote.
    const int32_t left = refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left > 0) return left;
    DeleteThis(1);
    return 0;
}

void LayoutObjectBase::ReleaseContentPart() {
    // An embedded part is memory of the derived layout and must not be deleted, so it only gives
    // up its children. inlineContent still points to it, which lets EmptyForReuse put it back.
    if (content && content == inlineContent) content->ReleaseItems();
    else delete content;
    content = nullptr;
}

CXMemoryStream* LayoutObjectBase::CreateStream() { return new (std::nothrow) CXMemoryStream(1, 0, 64); }

void LayoutObjectBase::DeleteThis(uint32_t flagsWord) {
    if (flagsWord & 1) delete this;
}

// The top stays, so the height grows by the same amount: top 100, bottom 150 and dy 20 give a
// height of 70.
void LayoutObjectBase::Grow(double dy, cabi::LayoutObject*) { rect.bottom += dy; }

}  // namespace report
