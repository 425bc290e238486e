// LayoutObject: the print-time copy of a block or a control that the run
// engine builds and the print component's page flow and destinations read,
// called by slot (1-based numbers in the comments). 128 operations, then
// Grow on block and item layouts. Rectangles are millimetres {top, bottom,
// left, right}; the layout pair and values E and F are 8-byte values read
// as doubles and set whole.
//
// Other names: CreateContentPart CreateChildList; Init SetAttributes;
// AddItems CloneChildren; SortItems SortChildren; ReleaseContentPart
// FreeChildList; layout word A breakable (GetLayoutWordA IsBreakable,
// SetLayoutWordA SetBreakable); layout words C and D attributes A and B;
// type code kind; altitude z-order; half-words G, H and records J, K the
// border words and records; fill colour background colour; attached object
// renderer adapter; GetSourceElement GetSource; GetItems the child array.
#pragma once
#include <cstdint>

class CXArray;
class CXMemoryStream;
class CXString;

namespace cabi {

struct LayoutRect {
    double top;
    double bottom;
    double left;
    double right;
};
static_assert(sizeof(LayoutRect) == 32);

// Border records J and K: eight words carried unchanged.
struct LayoutRecord {
    uint32_t words[8];
};
static_assert(sizeof(LayoutRecord) == 32);

// The fields SetAttributes sets, in field order.
struct LayoutAttributes {
    LayoutRect rect;
    uint16_t typeCode;
    uint32_t layoutWordA;
    uint16_t flags;
    uint32_t layoutWordC;
    uint32_t layoutWordD;
    double layoutPair;
    uint32_t transparent;
    uint32_t fillColour;
    const char16_t* imageName;
    uint16_t halfWordG;
    uint16_t halfWordH;
    const LayoutRecord* recordJ;
    const LayoutRecord* recordK;
    double layoutValueE;
    double layoutValueF;
};

// The content part: the child layouts and the attributes the children are
// drawn with. Its fields are the report engine's; others reach them
// through the slots.
class LayoutContentPart {
protected:
    LayoutContentPart() = default;
};

class PictureDataHolder;

// The control fields of control and item layouts in field order, set at
// once by SetControlAttributes: texts and the stream are copied, the two
// shared objects (the picture and the source position of the record the
// texts come from) each get a reference.
struct ControlLayoutAttributes {
    uint32_t streamWord;               // the text is held in the value stream
    CXMemoryStream* valueStream;       // none: left empty
    uint32_t size;
    uint32_t plainTextWords[2];        // kind 24's two words
    uint32_t multiline;
    uint32_t horizontalAlignment;
    uint32_t verticalAlignment;
    uint32_t textColour;
    const char16_t* text;
    PictureDataHolder* picture;
    const char16_t* url;
    const char16_t* secondText;
    uint16_t extensionHalf1;
    uint16_t extensionHalf2;
    uint64_t extensionPair;
    uint32_t extensionWord;
    uint16_t captionIndex;             // 0xFFFF: none
    uint32_t modeWord;
    uint32_t columnMode;
    uint32_t lateValue;                // the text is a page number, filled late
    int32_t wordX;
    int32_t wordY;
    void* position;
};

class LayoutObject {
public:
    virtual uint32_t CreateContentPart() = 0;                                        // 1
    virtual void Init(const LayoutAttributes* attributes) = 0;                      // 2
    virtual void CopyFrom(LayoutObject* other) = 0;                                 // 3
    virtual void Assign(LayoutObject* other) = 0;                                   // 4
    virtual uint32_t IsControlLayout() = 0;                                         // 5
    virtual void GetRect(LayoutRect* out) = 0;                                      // 6
    virtual double GetHeight() = 0;                                                 // 7
    virtual double GetWidth() = 0;                                                  // 8
    virtual double GetLeft() = 0;                                                   // 9
    virtual double GetTop() = 0;                                                    // 10
    virtual uint16_t GetFlags() = 0;                                                // 11
    virtual uint32_t TestFlag1() = 0;                                               // 12
    virtual uint32_t TestFlag2() = 0;                                               // 13
    virtual uint32_t TestFlag4() = 0;                                               // 14
    virtual uint32_t TestFlag8() = 0;                                               // 15
    virtual double GetLayoutPair() = 0;                                             // 16
    virtual uint32_t GetLayoutWordC() = 0;                                          // 17
    virtual uint32_t GetTransparent() = 0;                                          // 18
    virtual uint32_t GetFillColour() = 0;                                           // 19
    virtual uint32_t GetLayoutWordD() = 0;                                          // 20
    virtual void SetRect(const LayoutRect* rect) = 0;                               // 21
    virtual void SetTypeCode(uint16_t code) = 0;                                    // 22
    virtual void SetLayoutWordA(uint32_t value) = 0;                                // 23
    virtual void SetFlags(uint16_t flags) = 0;                                      // 24
    virtual void SetLayoutPair(double value) = 0;                                   // 25
    virtual void SetLayoutWordC(uint32_t value) = 0;                                // 26
    virtual uint16_t GetTypeCode() = 0;                                             // 27
    virtual uint32_t GetLayoutWordA() = 0;                                          // 28
    virtual void SetLayoutWordD(uint32_t value) = 0;                                // 29
    virtual void SetTransparent(uint32_t value) = 0;                                // 30
    virtual void SetFillColour(uint32_t colour) = 0;                                // 31
    virtual CXString* GetImageNameRef() = 0;                                        // 32
    virtual void CopyImageName(CXString* out) = 0;                                  // 33
    virtual LayoutContentPart* GetContentPart() = 0;                                // 34
    virtual uint16_t GetHalfWordG() = 0;                                            // 35
    virtual uint16_t GetHalfWordH() = 0;                                            // 36
    virtual void CopyRecordJ(LayoutRecord* out) = 0;                                // 37
    virtual LayoutRecord* GetRecordJRef() = 0;                                      // 38
    virtual LayoutRecord* GetRecordKRef() = 0;                                      // 39
    virtual CXArray* GetItemArray() = 0;                                            // 40
    virtual CXArray* GetItems() = 0;                                                // 41
    virtual int32_t GetAltitude() = 0;                                              // 42
    virtual void SetAltitude(int32_t altitude) = 0;                                 // 43
    virtual void SetImageName(const CXString* name) = 0;                            // 44
    virtual void SetHalfWordG(uint16_t value) = 0;                                  // 45
    virtual void SetHalfWordH(uint16_t value) = 0;                                  // 46
    virtual void SetRecordJ(const LayoutRecord* record) = 0;                        // 47
    virtual void SetRecordK(const LayoutRecord* record) = 0;                        // 48
    virtual void AddItems(LayoutContentPart* source) = 0;                           // 49
    virtual void SortItems(uint32_t byPosition) = 0;                                // 50
    virtual int32_t AddRef() = 0;                                                   // 51
    virtual int32_t Release() = 0;                                                  // 52
    virtual void ReleaseContentPart() = 0;                                          // 53
    virtual void SetLayoutValueE(double value) = 0;                                 // 54
    virtual void SetLayoutValueF(double value) = 0;                                 // 55
    virtual double GetLayoutValueE() = 0;                                           // 56
    virtual double GetLayoutValueF() = 0;                                           // 57
    virtual void* GetAttachedObject() = 0;                                          // 58
    virtual void Spare59() = 0;                                                     // 59
    virtual void Spare60() = 0;                                                     // 60
    virtual void Spare61() = 0;
    virtual void Spare62() = 0;
    virtual void Spare63() = 0;
    virtual void Spare64() = 0;
    virtual void Spare65() = 0;                                                     // 65
    virtual void Spare66() = 0;
    virtual void Spare67() = 0;
    virtual void Spare68() = 0;
    virtual void Spare69() = 0;                                                     // 69
    virtual void SetControlAttributes(const ControlLayoutAttributes* attributes) = 0;  // 70
    // The control operations; the base answers 0 or does nothing.
    virtual uint32_t GetStreamWord() = 0;                                           // 71
    virtual void SetStreamWord(uint32_t value) = 0;                                 // 72
    virtual uint32_t GetMultiline() = 0;                                            // 73
    // The text the page shows (the control text).
    virtual CXString* GetControlText() = 0;                                         // 74
    // The value stream: a control layout's own; the base makes a new empty
    // stream, owned by the caller (null without memory).
    virtual CXMemoryStream* CreateStream() = 0;                                     // 75
    virtual PictureDataHolder* GetSharedObject() = 0;                               // 76: the picture
    virtual uint32_t GetModeWord() = 0;                                             // 77
    virtual uint32_t GetLateValue() = 0;                                            // 78
    virtual uintptr_t ControlGet79() = 0;                                           // 79
    virtual void SetControlText(const CXString* text) = 0;                          // 80
    virtual uintptr_t ControlGet81() = 0;
    virtual uintptr_t ControlGet82() = 0;
    virtual uintptr_t ControlGet83() = 0;                                           // 83
    virtual void SetMultiline(uint32_t value) = 0;                                  // 84
    virtual void SetModeWord(uint32_t value) = 0;                                   // 85
    virtual void ControlSet86(uintptr_t value) = 0;
    virtual void ControlSet87(uintptr_t value) = 0;
    virtual void ControlSet88(uintptr_t value) = 0;
    virtual void ControlSet89(uintptr_t value) = 0;
    virtual void ControlSet90(uintptr_t value) = 0;                                 // 90
    virtual void ControlSet91(uintptr_t value) = 0;
    virtual void ControlSet92(uintptr_t value) = 0;                                 // 92
    virtual uintptr_t ControlGet93() = 0;
    virtual uintptr_t ControlGet94() = 0;
    virtual uintptr_t ControlGet95() = 0;                                           // 95
    virtual uintptr_t ControlGet96() = 0;
    virtual uint64_t ControlGet97() = 0;                                            // 97: a 64-bit word
    virtual uintptr_t ControlGet98() = 0;
    virtual void ControlSet99(uintptr_t value) = 0;
    virtual void ControlSet100(uintptr_t value) = 0;                                // 100
    virtual void ControlSet101(uintptr_t value) = 0;
    virtual void ControlSet102(uintptr_t value) = 0;
    virtual void ControlSet103(uintptr_t value) = 0;
    virtual void ControlSet104(uintptr_t value) = 0;                                // 104
    virtual uintptr_t ControlGet105() = 0;                                          // 105
    virtual void ControlSet106(uintptr_t value) = 0;
    virtual uintptr_t ControlGet107() = 0;
    virtual uintptr_t ControlGet108() = 0;
    virtual void ControlSet109(uintptr_t value) = 0;
    virtual void ControlSet110(uintptr_t value) = 0;                                // 110
    virtual uintptr_t ControlGet111() = 0;
    virtual void ControlSet112(uintptr_t value) = 0;
    virtual uintptr_t ControlGet113() = 0;
    virtual void ControlSet114(uintptr_t value) = 0;
    virtual uintptr_t ControlGet115() = 0;                                          // 115
    virtual void* GetSourceElement() = 0;                                           // 116
    virtual void* GetSecondSharedObject() = 0;                                      // 117: the position
    virtual int32_t GetControlWordX() = 0;                                          // 118: 1 in the base
    virtual int32_t GetControlWordY() = 0;                                          // 119: -1 in the base
    virtual void SetControlWordY(int32_t value) = 0;                                // 120
    virtual void Spare121() = 0;
    virtual void Spare122() = 0;
    virtual void Spare123() = 0;
    virtual void Spare124() = 0;
    virtual void Spare125() = 0;                                                    // 125
    virtual void Spare126() = 0;                                                    // 126
    // Deleting destructor: frees the layout when bit 0 is set.
    virtual void DeleteThis(uint32_t flags) = 0;                                    // 127
    virtual uint32_t IsPageNumberControl() = 0;                                     // 128
};

// Block and item layouts.
class GrowingLayout : public LayoutObject {
public:
    // Grows by dy; an item moves the block's children below it and grows the
    // given block with it.
    virtual void Grow(double dy, LayoutObject* block) = 0;                          // 129
};

}  // namespace cabi
