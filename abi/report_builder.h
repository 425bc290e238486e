// ReportBuilderInterface (pQueryProxy 80 of the report component): builds a
// report from descriptor records and hands back its compiled description.
// Calling order: BeginReport, optionally SetReportBlob, AddBlock for every
// block, AddControl for every control, FinishReport. Texts are UTF-16 and
// may be null (empty); fields the descriptors do not hold keep the model's
// defaults.
#pragma once
#include <cstdint>

#include "abi/layout_object.h"
#include "abi/value_cell.h"
#include "abi/vm_object_header.h"

struct LOGFONTW;
class CXMemoryStream;

namespace cabi {

class ElementAdapter;

struct ElementDescriptor {
    const char16_t* name;
    uint64_t uniqueId;
    const LayoutRect* rect;  // top, bottom, left, right
    uint16_t typeCode;
    const char16_t* displayedItem;
    uint32_t layoutWordA;
    double layoutPair;
    uint16_t layoutHalfWord;
    uint32_t transparent;
    uint32_t layoutWordC;
    uint32_t backgroundColour;
    const char16_t* image;
    uint16_t halfWordG;
    uint16_t halfWordH;
    const LayoutRecord* recordJ;
    uint32_t visible;
    uint32_t extensible;
    uint32_t layoutWordD;
    double layoutValueE;
    double layoutValueF;
};

static_assert(sizeof(ElementDescriptor) == 128);

struct BlockDescriptor {
    const ElementDescriptor* element;
    const LayoutRecord* recordK;
    uint32_t wordC;
    uint32_t wordD;
    uint32_t wordG;
    uint32_t wordA;
    uint32_t breakKey;
    uint32_t wordE;
    uint32_t wordF;
};

static_assert(sizeof(BlockDescriptor) == 48);

// The type 28 selector that fills a control's type 28 part.
constexpr uint32_t kType28Selector = 14;

struct ControlDescriptor {
    const ElementDescriptor* element;
    uint32_t multiline;
    uint32_t blockIndex;
    uint16_t subKind;
    uint32_t type24Word1;
    uint32_t type24Word2;
    uint32_t valueKind;        // also the type 28 part's first word
    const ValueCell* inputMask;  // copied
    const char16_t* displayMask;
    uint32_t layoutWordP;
    uint32_t horizontalAlignment;
    uint32_t verticalAlignment;
    const LOGFONTW* font;   // copied
    uint32_t textColour;
    const char16_t* caption;
    CXMemoryStream* textStore;  // copied into the control's text store
    uint32_t altitude;
    uint32_t controlTransparent;
    uint32_t controlBackground;
    uint32_t size;
    uint32_t currencyEnabled;
    uint16_t memoryCurrency;
    uint16_t displayCurrency;
    uint32_t roundingOption;
    const char16_t* linkedControlName;
    const char16_t* url;         // ignored when null
    const char16_t* secondText;  // ignored when null
    uint32_t calculationOption;
    uint32_t blankWhenZero;
    uint32_t optionWord;  // bits 0, 1 and 2: the three option flags
    const char16_t* groupNames;
    uint16_t extensionHalf1;
    uint16_t extensionHalf2;
    uint64_t extensionValue;
    uint16_t extensionByteWord;
    uint32_t layoutWordQ;
    uint32_t type28Selector;
    const char16_t* type28Text;
    const LOGFONTW* type28Font;  // copied
    uint32_t type28Background;
    uint32_t type28TextColour;
    int32_t type28Margins[4];
    uint32_t type28WordA;
    uint32_t type28WordB;
};

static_assert(sizeof(ControlDescriptor) == 256);

// An item of a source of kind 3 or 5.
struct SourceItemDescriptor {
    const char16_t* name;
    uint32_t word;
    const char16_t* text;
    const uint8_t* data;
    uint32_t length;
};

static_assert(sizeof(SourceItemDescriptor) == 40);

struct SourceItemList {
    int32_t count;
    const SourceItemDescriptor* const* items;
};

static_assert(sizeof(SourceItemList) == 16);

struct ReportDescriptor {
    const char16_t* name;
    uint64_t uniqueId;
    const char16_t* connectionKind;  // source kind 7: the connection kind
    const char16_t* sourceName;      // source kind 7: the fourth connection text
    const char16_t* sourceText2;     // source kind 7: the second connection text
    const char16_t* browsedItem;     // source kind 6: the text-file name; 7: the third connection text
    uint32_t sourceWord;
    uint32_t selectionOnly;
    const char16_t* secondText;      // source kind 7: the first connection text
    const char16_t* fifthConnectionText;
    uint32_t descriptionCode;
    uint32_t reportKind;
    uint32_t fixedWidthWord;
    uint32_t sourceKind;
    uint32_t viewParameterWord;
    uint32_t textFileWord;
    uint32_t wordH3;
    uint32_t fitToWidth;
    uint32_t databaseManagerWord;
    uint32_t wordH1;
    const SourceItemList* sourceItems;
    uint32_t minimumBoundWord;
    uint32_t maximumBoundWord;
    uint32_t pageEndStick;
    uint32_t textD1Flag;
    uint32_t reserveHiddenFooter;
    const char16_t* textD1;
    const char16_t* sortMessage;
    const char16_t* groupNames;
    uint32_t paperFormat;
    double leftMargin;
    double rightMargin;
    double topMargin;
    double bottomMargin;
    double pageHeight;
    double pageWidth;
    double horizontalSpacing;
    double verticalSpacing;
    uint32_t portrait;
    double furtherLengthY;
    double furtherLengthX;
    uint32_t labelCount;
    uint32_t labelCopies;
    uint32_t wordT1;
    uint32_t furtherWord;
    uint32_t descriptionLimit;
    uint32_t pageByPage;
    uint32_t modifiableFlags;  // bit 0: the report gets 6 in bits 0-2
    const char16_t* savedDescriptionPath;
    uint32_t descriptionResolution;
};

static_assert(sizeof(ReportDescriptor) == 312);

struct ByteBlock {
    uint32_t reserved;
    const uint8_t* data;
    uint32_t length;
};

static_assert(sizeof(ByteBlock) == 24);

// The buffer FinishReport fills: the encoded description, malloc'ed; the
// caller frees it.
struct DescriptionOut {
    uint8_t* data;
    uint32_t length;
};

class ReportBuilderInterface : public VMObjectHeader {
public:
    virtual uint32_t BeginReport(const ReportDescriptor* report) = 0;      // 7
    virtual uint32_t SetReportBlob(const ByteBlock* blob) = 0;             // 8
    virtual uint32_t AddBlock(const BlockDescriptor* block) = 0;           // 9
    virtual uint32_t AddControl(const ControlDescriptor* control) = 0;     // 10
    virtual int32_t FinishReport(DescriptionOut* out) = 0;                 // 11
    virtual void Spare() = 0;                                              // 12
};

// What the caller of JobRefreshRecord hands as its source: whether the
// control runs its event 19, the control (its adapter), and the record its
// texts came from (a layout's second shared object, the source position),
// or null.
class RecordRefreshSource {
public:
    virtual uint32_t GetEventFlag() = 0;                                   // 0
    virtual ElementAdapter* GetControl() = 0;                              // 1
    virtual void* GetRecord() = 0;                                         // 2
};

// PrintJobInterface (pQueryProxy 90, "ManagerEtatExe"): works on the
// report component's shared print job. Other names: JobStop RequestEnd(1),
// JobCancel InterruptForRestart, JobAbort StopOnCancel, NewControlLayout
// CreateControlLayout, NewStandaloneLayout CreateLayout.
class PrintJobInterface : public VMObjectHeader {
public:
    virtual void JobStop() = 0;                                            // 7
    virtual int32_t JobCancel() = 0;                                       // 8
    virtual void JobSetPage(int32_t n) = 0;                                // 9
    virtual uint32_t JobAbort() = 0;                                       // 10
    virtual void SetGlobalTextOption(uint32_t value) = 0;                  // 11
    virtual void SetGlobalFontOption(uint32_t value) = 0;                  // 12
    virtual void JobReprint(uintptr_t a, uintptr_t b) = 0;                 // 13
    virtual LayoutObject* NewControlLayout() = 0;                          // 14
    virtual LayoutObject* NewStandaloneLayout() = 0;                       // 15
    virtual void JobRefreshRecord(void* source, uintptr_t a, uintptr_t b, uintptr_t c) = 0;  // 16
    virtual void Spare() = 0;                                              // 17
    virtual uint32_t ZeroA() = 0;                                          // 18
    virtual uint32_t ZeroB() = 0;                                          // 19
};

}  // namespace cabi
