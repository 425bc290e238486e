// LayoutDouble: a page-flow item for the destination tests: the fields
// the destinations read of a zone, set directly; every other slot answers 0.
#pragma once
#include <atomic>
#include <cstdint>

#include "abi/layout_object.h"

// Pointers to CXString are all this header uses, so a forward declaration is enough; a test that
// builds or reads one needs the full type from its own includes.
class CXString;

namespace printtest {

// A reference count the print thread can release too; copied as its value.
struct References {
    // Starts at 0, not 1: a new double has no counted owner, and its lifetime belongs to the
    // test's scope.
    std::atomic<int32_t> count = 0;
    References() = default;
    // std::atomic cannot be copied, so without this constructor and the assignment below a
    // LayoutDouble could not be copied either. The copy takes the number at that moment and then
    // counts on its own.
    References(const References& other) : count(other.count.load()) {}
    // A load followed by a store, two atomic steps rather than one, so assign while no other
    // thread is counting on the target.
    References& operator=(const References& other) {
        count = other.count.load();
        return *this;
    }
    // Lets a test compare the count with a plain number; the read is an atomic load.
    operator int32_t() const { return count; }
};

// A test fills the public fields, passes the object's address to a destination, and the getters
// answer straight from those fields. The empty overrides are there because the class must be
// concrete to be created. Apart from SetRect the setters drop their argument, so what a test put
// in a field stays as it was, whatever a destination tries to set.
class LayoutDouble final : public cabi::GrowingLayout {
public:
    cabi::LayoutRect rect{};
    // Starts at 1; the zone test sets it to 0 together with fillColour to get a background
    // element.
    uint32_t transparent = 1;
    uint32_t fillColour = 0xFFFFFF;
    double cornerWidth = 0.0;
    double cornerHeight = 0.0;
    uint32_t fontId = 0;
    // Packed alignment. The zone test stores 2 | (5 << 8), which is 0x0502, and the page object's
    // journal then shows a horizontal alignment of 2 and a vertical one of 6.
    uint32_t textLayout = 0;
    // One bit for a border side: the zone test sets 4 | 8 = 12 and gets the top and bottom
    // borders.
    uint16_t borderFlags = 0;
    cabi::LayoutRecord borderThickness{};
    cabi::LayoutRecord borderStyles{};
    // Borrowed, not copied: the string must outlive the double's use. Null makes GetControlText
    // answer null.
    const CXString* text = nullptr;
    uint16_t kind = 0;
    uint32_t breakable = 1;
    References references;
    // A control layout whose text shows the page total.
    uint32_t pageTotal = 0;

    uint32_t CreateContentPart() override { return 0; }
    void Init(const cabi::LayoutAttributes*) override {}
    void CopyFrom(cabi::LayoutObject*) override {}
    void Assign(cabi::LayoutObject*) override {}
    // Shares its field with GetStreamWord, so setting pageTotal to a nonzero value turns the
    // double into a control layout and gives that value as its stream word at once.
    uint32_t IsControlLayout() override { return pageTotal; }
    // Writes through the pointer without a check, so out must point to a rectangle.
    void GetRect(cabi::LayoutRect* out) override { *out = rect; }
    // Height and width are worked out from rect at each call, so they follow any change to it.
    // Nothing is clamped: a top of 10 and a bottom of 60 give 50, and swapped edges give -50.
    double GetHeight() override { return rect.bottom - rect.top; }
    double GetWidth() override { return rect.right - rect.left; }
    double GetLeft() override { return rect.left; }
    double GetTop() override { return rect.top; }
    uint16_t GetFlags() override { return 0; }
    uint32_t TestFlag1() override { return 0; }
    uint32_t TestFlag2() override { return 0; }
    uint32_t TestFlag4() override { return 0; }
    uint32_t TestFlag8() override { return 0; }
    double GetLayoutPair() override { return 0; }
    uint32_t GetLayoutWordC() override { return fontId; }
    uint32_t GetTransparent() override { return transparent; }
    uint32_t GetFillColour() override { return fillColour; }
    uint32_t GetLayoutWordD() override { return textLayout; }
    // The one setter that stores its value, so a destination that moves or resizes the item sees
    // the new rectangle in the getters above.
    void SetRect(const cabi::LayoutRect* value) override { rect = *value; }
    void SetTypeCode(uint16_t) override {}
    void SetLayoutWordA(uint32_t) override {}
    void SetFlags(uint16_t) override {}
    void SetLayoutPair(double) override {}
    void SetLayoutWordC(uint32_t) override {}
    uint16_t GetTypeCode() override { return kind; }
    uint32_t GetLayoutWordA() override { return breakable; }
    void SetLayoutWordD(uint32_t) override {}
    void SetTransparent(uint32_t) override {}
    void SetFillColour(uint32_t) override {}
    CXString* GetImageNameRef() override { return nullptr; }
    void CopyImageName(CXString*) override {}
    cabi::LayoutContentPart* GetContentPart() override { return nullptr; }
    uint16_t GetHalfWordG() override { return borderFlags; }
    uint16_t GetHalfWordH() override { return 0; }
    // Leaves the caller's record untouched; the thicknesses can be read through GetRecordJRef
    // instead.
    void CopyRecordJ(cabi::LayoutRecord*) override {}
    // Hands out the address of the member itself, so a write through it changes the double, and
    // the pointer is good only as long as the double lives.
    cabi::LayoutRecord* GetRecordJRef() override { return &borderThickness; }
    cabi::LayoutRecord* GetRecordKRef() override { return &borderStyles; }
    CXArray* GetItemArray() override { return nullptr; }
    CXArray* GetItems() override { return nullptr; }
    int32_t GetAltitude() override { return 0; }
    void SetAltitude(int32_t) override {}
    void SetImageName(const CXString*) override {}
    void SetHalfWordG(uint16_t) override {}
    void SetHalfWordH(uint16_t) override {}
    void SetRecordJ(const cabi::LayoutRecord*) override {}
    void SetRecordK(const cabi::LayoutRecord*) override {}
    void AddItems(cabi::LayoutContentPart*) override {}
    void SortItems(uint32_t) override {}
    // Answers the count before the rise, while Release answers the count after the fall. On a new
    // double AddRef gives 0 and leaves 1, and the matching Release gives 0 again.
    int32_t AddRef() override { return references.count++; }
    // Reaching 0 frees nothing, which lets a test keep the double on the stack and read references
    // afterwards.
    int32_t Release() override { return --references.count; }
    void ReleaseContentPart() override {}
    void SetLayoutValueE(double) override {}
    void SetLayoutValueF(double) override {}
    double GetLayoutValueE() override { return cornerWidth; }
    double GetLayoutValueF() override { return cornerHeight; }
    void* GetAttachedObject() override { return nullptr; }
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
    uint32_t GetStreamWord() override { return pageTotal; }
    void SetStreamWord(uint32_t) override {}
    uint32_t GetMultiline() override { return 0; }
    // The slot returns a non-const pointer, hence the cast. The string must still be treated as
    // read-only, because tests point text at const objects.
    CXString* GetControlText() override { return const_cast<CXString*>(text); }
    CXMemoryStream* CreateStream() override { return nullptr; }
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
    void* GetSourceElement() override { return nullptr; }
    void* GetSecondSharedObject() override { return nullptr; }
    int32_t GetControlWordX() override { return 0; }
    int32_t GetControlWordY() override { return 0; }
    void SetControlWordY(int32_t) override {}
    void Spare121() override {}
    void Spare122() override {}
    void Spare123() override {}
    void Spare124() override {}
    void Spare125() override {}
    void Spare126() override {}
    // Does nothing, since the double may be a local variable that its scope destroys.
    void DeleteThis(uint32_t) override {}
    uint32_t IsPageNumberControl() override { return 0; }
    void Grow(double, cabi::LayoutObject*) override {}
};

}  // namespace printtest
