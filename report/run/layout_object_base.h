// LayoutObjectBase: the base of the run's layouts: a counted copy of an
// element's rectangle and attributes with a content part that holds its
// child layouts. The control operations answer 0 or do nothing here; the
// control and item layouts of the run give them bodies, and the block
// layout its FindChild (other name: FindChildLayoutByName).
#pragma once
#include <atomic>
#include <cstdint>

#include "abi/layout_object.h"
#include "frame/text/xstring.h"

namespace cabi {
class ControlAdapter;
}

namespace report {

class SortedElementList;

class LayoutObjectBase : public cabi::GrowingLayout {
public:
    LayoutObjectBase() = default;
    virtual ~LayoutObjectBase();
    LayoutObjectBase(const LayoutObjectBase&) = delete;
    LayoutObjectBase& operator=(const LayoutObjectBase&) = delete;

    uint32_t CreateContentPart() override;
    void Init(const cabi::LayoutAttributes* attributes) override;
    void CopyFrom(cabi::LayoutObject* other) override;
    void Assign(cabi::LayoutObject* other) override { CopyFrom(other); }
    uint32_t IsControlLayout() override { return controlMarker; }
    void GetRect(cabi::LayoutRect* out) override { *out = rect; }
    double GetHeight() override { return rect.bottom - rect.top; }
    double GetWidth() override { return rect.right - rect.left; }
    double GetLeft() override { return rect.left; }
    double GetTop() override { return rect.top; }
    uint16_t GetFlags() override { return flags; }
    uint32_t TestFlag1() override { return flags & 1u; }
    uint32_t TestFlag2() override { return flags & 2u; }
    uint32_t TestFlag4() override { return flags & 4u; }
    uint32_t TestFlag8() override { return flags & 8u; }
    double GetLayoutPair() override { return layoutPair; }
    uint32_t GetLayoutWordC() override { return layoutWordC; }
    uint32_t GetTransparent() override { return transparent; }
    uint32_t GetFillColour() override { return fillColour; }
    uint32_t GetLayoutWordD() override { return layoutWordD; }
    void SetRect(const cabi::LayoutRect* value) override { rect = *value; }
    void SetTypeCode(uint16_t code) override { typeCode = code; }
    void SetLayoutWordA(uint32_t value) override { layoutWordA = value; }
    void SetFlags(uint16_t value) override { flags = value; }
    void SetLayoutPair(double value) override { layoutPair = value; }
    void SetLayoutWordC(uint32_t value) override { layoutWordC = value; }
    uint16_t GetTypeCode() override { return typeCode; }
    uint32_t GetLayoutWordA() override { return layoutWordA; }
    void SetLayoutWordD(uint32_t value) override { layoutWordD = value; }
    void SetTransparent(uint32_t value) override { transparent = value; }
    void SetFillColour(uint32_t colour) override { fillColour = colour; }
    CXString* GetImageNameRef() override { return &imageName; }
    void CopyImageName(CXString* out) override { *out = imageName; }
    cabi::LayoutContentPart* GetContentPart() override;
    uint16_t GetHalfWordG() override;
    uint16_t GetHalfWordH() override;
    void CopyRecordJ(cabi::LayoutRecord* out) override;
    cabi::LayoutRecord* GetRecordJRef() override;
    cabi::LayoutRecord* GetRecordKRef() override;
    CXArray* GetItemArray() override;
    CXArray* GetItems() override { return GetItemArray(); }
    int32_t GetAltitude() override;
    void SetAltitude(int32_t altitude) override;
    void SetImageName(const CXString* name) override { imageName = *name; }
    void SetHalfWordG(uint16_t value) override;
    void SetHalfWordH(uint16_t value) override;
    void SetRecordJ(const cabi::LayoutRecord* record) override;
    void SetRecordK(const cabi::LayoutRecord* record) override;
    void AddItems(cabi::LayoutContentPart* source) override;
    void SortItems(uint32_t byPosition) override;
    // Counted atomically: the print thread drops replayed layouts while the
    // report thread drops its own.
    int32_t AddRef() override { return refCount.fetch_add(1, std::memory_order_relaxed); }
    int32_t Release() override;
    void ReleaseContentPart() override;
    void SetLayoutValueE(double value) override { layoutValueE = value; }
    void SetLayoutValueF(double value) override { layoutValueF = value; }
    double GetLayoutValueE() override { return layoutValueE; }
    double GetLayoutValueF() override { return layoutValueF; }
    void* GetAttachedObject() override { return attachedObject; }
    void Spare59() override {}
    void Spare60() override {}
    void Spare61() override {}
    void Spare62() override {}
    void Spare63() override {}
    void Spare64() override {}
    void Spare65() override {}
    void Spare66() override {}
    void Spare67() override {}
    void Spare68() override {}
    void Spare69() override {}
    void SetControlAttributes(const cabi::ControlLayoutAttributes*) override {}
    uint32_t GetStreamWord() override { return 0; }
    void SetStreamWord(uint32_t) override {}
    uint32_t GetMultiline() override { return 0; }
    CXString* GetControlText() override { return nullptr; }
    CXMemoryStream* CreateStream() override;
    cabi::PictureDataHolder* GetSharedObject() override { return nullptr; }
    uint32_t GetModeWord() override { return 0; }
    uint32_t GetLateValue() override { return 0; }
    uintptr_t ControlGet79() override { return 0; }
    void SetControlText(const CXString*) override {}
    uintptr_t ControlGet81() override { return 0; }
    uintptr_t ControlGet82() override { return 0; }
    uintptr_t ControlGet83() override { return 0; }
    void SetMultiline(uint32_t) override {}
    void SetModeWord(uint32_t) override {}
    void ControlSet86(uintptr_t) override {}
    void ControlSet87(uintptr_t) override {}
    void ControlSet88(uintptr_t) override {}
    void ControlSet89(uintptr_t) override {}
    void ControlSet90(uintptr_t) override {}
    void ControlSet91(uintptr_t) override {}
    void ControlSet92(uintptr_t) override {}
    uintptr_t ControlGet93() override { return 0; }
    uintptr_t ControlGet94() override { return 0; }
    uintptr_t ControlGet95() override { return 0; }
    uintptr_t ControlGet96() override { return 0; }
    uint64_t ControlGet97() override { return 0; }
    uintptr_t ControlGet98() override { return 0; }
    void ControlSet99(uintptr_t) override {}
    void ControlSet100(uintptr_t) override {}
    void ControlSet101(uintptr_t) override {}
    void ControlSet102(uintptr_t) override {}
    void ControlSet103(uintptr_t) override {}
    void ControlSet104(uintptr_t) override {}
    uintptr_t ControlGet105() override { return 0; }
    void ControlSet106(uintptr_t) override {}
    uintptr_t ControlGet107() override { return 0; }
    uintptr_t ControlGet108() override { return 0; }
    void ControlSet109(uintptr_t) override {}
    void ControlSet110(uintptr_t) override {}
    uintptr_t ControlGet111() override { return 0; }
    void ControlSet112(uintptr_t) override {}
    uintptr_t ControlGet113() override { return 0; }
    void ControlSet114(uintptr_t) override {}
    uintptr_t ControlGet115() override { return 0; }
    void* GetSourceElement() override { return sourceElement; }
    void* GetSecondSharedObject() override { return nullptr; }
    int32_t GetControlWordX() override { return 1; }
    int32_t GetControlWordY() override { return -1; }
    void SetControlWordY(int32_t) override {}
    void Spare121() override {}
    void Spare122() override {}
    void Spare123() override {}
    void Spare124() override {}
    void Spare125() override {}
    void Spare126() override {}
    void DeleteThis(uint32_t flags) override;
    uint32_t IsPageNumberControl() override { return 0; }
    // A block layout only grows its bottom.
    void Grow(double dy, cabi::LayoutObject* block) override;

    SortedElementList* Content() const { return content; }
    // The rectangle and attributes of another layout, not its content.
    void CopyBaseAttributes(cabi::LayoutObject* other);
    // A content part the derived layout holds as a member (one allocation
    // less per layout); released, it only lets its children go.
    void UseInlineContent(SortedElementList* part) { content = inlineContent = part; }
    void DropAttachedObject();
    // Lets a released layout go of what it holds on others (its children and
    // attached object), keeping its own buffers, with one reference again;
    // false, with nothing done, when its content part is not its inline one.
    // The page flow lets a placed layout's content part go: the inline part
    // is then taken back.
    virtual bool EmptyForReuse();

    cabi::LayoutRect rect{};
    uint16_t typeCode = 4;
    uint32_t layoutWordA = 1;
    uint16_t flags = 0;
    uint32_t layoutWordC = 0;
    uint32_t layoutWordD = 1;
    double layoutPair = 0;
    uint32_t transparent = 0;
    uint32_t fillColour = 0xFFFFFF;
    std::atomic<int32_t> refCount{1};
    uint32_t controlMarker = 0;
    CXString imageName;
    SortedElementList* content = nullptr;
    SortedElementList* inlineContent = nullptr;
    double layoutValueF = 0;
    double layoutValueE = 0;
    void* sourceElement = nullptr;
    cabi::ControlAdapter* attachedObject = nullptr;
};

// The plain layout the print-job interface makes for other components.
class StandaloneLayout final : public LayoutObjectBase {
public:
    ~StandaloneLayout() override = default;
};

}  // namespace report
