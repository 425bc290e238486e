// PositionedElement: the base of every element placed on the page (block,
// control, group): its rectangle in millimetres, type code, visibility,
// background and image, the owning report, and the common head of the
// element records of a report description. The layout words, pair, values
// and records are carried to the element's layout unchanged.
#pragma once
#include <cstdint>

#include "abi/layout_object.h"
#include "frame/text/xstring.h"
#include "report/elements/report_element.h"

class CXMemoryStream;

namespace report {

class ControlObject;
class RecordReader;
class ReportObject;

// A positioned element of a type code without a property column.
constexpr uint32_t kNoPropertyColumn = 16;

// The element kind (property column) of a type code.
uint32_t ElementKindOfType(uint16_t typeCode);
// The screen's vertical dots per inch.
int32_t ScreenPixelsY();

// Run-time words: not part of the record.
enum RunTimeWord : uint32_t {
    kBreakLinkWord = 0,      // blocks and their controls: the break link
    kSubstituteWord = 1,     // blocks: the substitute block
    kDrawingBitmapWord = 2,  // controls: the drawing bitmap
    kReplacedBitmapWord = 3, // controls: the bitmap it replaced
    kRefreshWord = 4,        // controls: filled from the current record
    kRunTimeWordCount = 11,
};

class PositionedElement : public ReportElement {
public:
    explicit PositionedElement(ReportObject* owner);
    ~PositionedElement() override;

    void* GetDatabaseManager() override;
    cabi::ReportVMObject* GetExecutionObject() override;
    const char16_t* GetSourceName() override;
    ReportElement* FindElementByName(const char16_t* name) override;
    uint32_t GetElementKind() override { return ElementKindOfType(typeCode); }
    cabi::ElementAdapter* GetReportAdapter() override;

    uint32_t SetPropHeight(CXValue* value, CXError* error) override;
    uint32_t GetPropHeight(CXValue* value, CXError* error) override;
    uint32_t SetPropWidth(CXValue* value, CXError* error) override;
    uint32_t GetPropWidth(CXValue* value, CXError* error) override;
    uint32_t SetPropBrushColor(CXValue* value, CXError* error) override;
    uint32_t GetPropBrushColor(CXValue* value, CXError* error) override;
    uint32_t SetPropImage(CXValue* value, CXError* error) override;
    uint32_t GetPropImage(CXValue* value, CXError* error) override;
    uint32_t SetPropVisible(CXValue* value, CXError* error) override;
    uint32_t GetPropVisible(CXValue* value, CXError* error) override;
    uint32_t SetPropState(CXValue* value, CXError* error) override;
    uint32_t GetPropState(CXValue* value, CXError* error) override;
    uint32_t GetPropInitialHeight(CXValue* value, CXError* error) override;

    virtual void CopyAttributes(const PositionedElement& other);
    virtual ControlObject* AsControl() { return nullptr; }
    // 1 when the record was read whole, 0 when it ended early or held a
    // count or length its bytes cannot hold.
    virtual uint32_t ReadRecord(CXMemoryStream& stream);
    virtual uint32_t WriteRecord(CXMemoryStream& stream);
    virtual void AdjustToMargins() {}

    // Top, bottom, left, right in screen pixels.
    void GetPixelRect(double out[4]) const;
    void ResolveImagePath(ReportObject* report);
    ReportObject* Owner() const { return owner; }
    double Height() const { return rect.bottom - rect.top; }
    double Width() const { return rect.right - rect.left; }

    CXString displayedItem;
    uint32_t runTimeWord1 = 1;
    ReportObject* owner;
    uint32_t runTimeWord2 = 1;
    // As read: 0, 1, 2 or 4; Visible and Etat set 0 or 1.
    uint32_t visible = 1;
    uint32_t extensible = 1;
    uintptr_t runTime[kRunTimeWordCount] = {};
    cabi::LayoutRect rect{};
    cabi::LayoutRect initialRect{};
    uint32_t layoutWordA = 1;
    uint16_t typeCode = 4;
    double layoutPair = 0;
    uint16_t layoutHalfWord = 0;
    uint32_t layoutWordC = 0;
    uint32_t layoutWordD = 1;
    double layoutValueE = 0;
    double layoutValueF = 0;
    uint32_t transparent = 1;
    uint32_t initialTransparent = 1;
    uint32_t backgroundColour = 0;
    uint32_t initialBackgroundColour = 0;
    CXString image;
    uint16_t halfWordG = 0;
    uint16_t halfWordH = 0;
    cabi::LayoutRecord recordJ{};
    cabi::LayoutRecord recordK{};
    CXString scratch;

protected:
    uint32_t ReadHead(RecordReader& reader);
    // The common setter of CouleurFond on one transparent flag and colour.
    static void ApplyBrushColour(int32_t value, uint32_t& transparentFlag, uint32_t& colour,
                                 uint32_t initialTransparentFlag, uint32_t initialColour);
};

}  // namespace report
