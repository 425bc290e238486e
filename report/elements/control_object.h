// ControlObject: one control of a report block (text, data item,
// calculation, caption, picture, drawing surface, rich text, internal
// report and the other types). It holds the control's description, answers
// the control properties, keeps the value the run or the script gives it,
// and owns what some types need at print time: a drawing surface saved as
// a bitmap file, a rich-text object, a picture, an embedded description
// with its metafiles and a running calculation.
#pragma once
#include <cstdint>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "platform/gdi/gdi_records.h"
#include "report/elements/positioned_element.h"
#include "values/value.h"

namespace cabi {
class DatabaseItem;
class LibraryObject;
class PictureDataHolder;
}  // namespace cabi

namespace report {

class BlockObject;
class BreakKey;
class CXItemDescription;
class RunningCalculation;

// Font numbers from this one name an entry of the print job's font table.
constexpr int32_t kFirstJobFont = 1001;

// The 16-byte field of a type-28 part: four words.
struct Type28Margins {
    int32_t words[4];
};

class ControlObject : public PositionedElement {
public:
    ControlObject(ReportObject* owner, BlockObject* parent);
    ~ControlObject() override;

    void* GetDrawingDC() override;
    void* GetDrawingObject() override;
    ControlObject* AsControl() override { return this; }
    uint32_t ReadRecord(CXMemoryStream& stream) override;
    uint32_t WriteRecord(CXMemoryStream& stream) override;
    void AdjustToMargins() override;

#define REPORT_CONTROL_ACCESSORS(PAIR)                                                                     \
    PAIR(Value) PAIR(FutureHeight) PAIR(HorizontalAlignment) PAIR(VerticalAlignment) PAIR(BrushColor) PAIR(X) PAIR(Y)        \
    PAIR(Multiline) PAIR(Image) PAIR(ZOrder) PAIR(YAlias) PAIR(XAlias) PAIR(Color) PAIR(Caption) PAIR(InputMask) PAIR(Size)        \
    PAIR(Empty) PAIR(Group) PAIR(URL) PAIR(FontSize) PAIR(FontName) PAIR(FontBold) PAIR(FontItalic) PAIR(FontUnderlined)        \
    PAIR(FontStrikeOut) PAIR(Font) PAIR(DisplayCurrency) PAIR(MemoryCurrency) PAIR(XInitial) PAIR(YInitial)               \
    PAIR(InitialWidth) PAIR(WidthInPixel) PAIR(HeightInPixel) PAIR(InternalReportName) PAIR(DisplayedItem)             \
    PAIR(FontCharset) PAIR(Height)
#define REPORT_DECLARE_OVERRIDES(name)                                   \
    uint32_t SetProp##name(CXValue* value, CXError* error) override;    \
    uint32_t GetProp##name(CXValue* value, CXError* error) override;
    REPORT_CONTROL_ACCESSORS(REPORT_DECLARE_OVERRIDES)
#undef REPORT_DECLARE_OVERRIDES

    virtual uint32_t SaveDrawingAsBitmap();

    void SetValue(CXValue* value);
    void GetValue(CXValue* out);
    void SetPicture(CXValue* value);
    void StoreValue(const CXValue* value);
    void GetFormattedValue(CXValue* out);
    // The display text made again from the value when a calculation fed
    // it since it was last made.
    void RefreshCaption();
    void SetCurrencyOptions(uint32_t enable, uint16_t memory, uint16_t display, uint32_t rounding,
                            const char16_t* linkedName);
    void LoadTextStore(CXMemoryStream& stream);
    void SetRichText(const CXString& text);
    void GetRichText(CXString& out);
    void ScaleFontSizes(double oldScale, double newScale);
    void RescaleFont(uint32_t resolution);
    ControlObject* Duplicate(const char16_t* newName, double x, double y, uint32_t word);
    uint32_t BelongsToGroup(const char16_t* name) const;
    void CreateRunningCalculation();
    // Runs event 19 with the event object set on the control, through the
    // execution object of the service's current call; `error` is the
    // service's error object.
    void RunEvent19(cabi::ReportVMObject* execution, cabi::VMCountedObject* eventObject, CXError* error);
    BlockObject* Parent() const { return parent; }

    // The text store: chunks of at most 255 UTF-16 units, each after its
    // 32-bit count, then 0xFFFFFFFF.
    static void WriteTextStore(CXMemoryStream& store, const CXString& text);
    static void ReadTextStore(CXMemoryStream& store, CXString& out);

    RunningCalculation* runningCalculation = nullptr;
    uint16_t subKind = 0;
    int32_t valueKind = -1;
    CXValue inputMask{0};
    CXString displayMask;
    uint32_t layoutWordP = 0;
    uint32_t layoutWordQ = 0;
    CXValue displayedValue;
    uint32_t controlTransparent = 1;
    uint32_t initialControlTransparent = 1;
    uint32_t controlBackground = 0xFFFFFF;
    uint32_t initialControlBackground = 0xFFFFFF;
    CXItemDescription* embeddedDescription = nullptr;
    BlockObject* parent;
    uint32_t size = 0;
    uint32_t currencyEnabled = 0;
    uint16_t memoryCurrency = 0;
    uint16_t displayCurrency = 0;
    uint32_t roundingOption = 0;
    CXString linkedControlName;
    LOGFONTW font{};
    uint32_t textColour = 0;
    uint32_t initialTextColour = 0;
    // ORed into its font's style when the print job registers the font.
    uint32_t extraStyle = 0;
    HDC drawingDC = nullptr;
    HBITMAP drawingBitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    uint32_t blankWhenZero = 0;
    int32_t bitmapCounter = 1;
    uint32_t calculationOption = 0;
    CXString groupNames;
    int32_t altitude = 0;
    CXMemoryStream textStore{0, 0, 259};
    uint32_t multiline = 0;
    int32_t fontNumber = 0;
    uint32_t verticalAlignment = 4;
    uint32_t horizontalAlignment = 1;
    CXString caption;
    // Set when a calculation fed the value and `caption` no longer shows it.
    uint8_t captionStale = 0;
    uint32_t specialFlag = 0;
    uint32_t type24Words[2] = {0, 0x12000000};
    cabi::PictureDataHolder* picture = nullptr;
    // The item handle the source found for the bound item, and its index.
    cabi::DatabaseItem* bindingObject = nullptr;
    int32_t bindingIndex = -1;
    uint32_t optionFlags[3] = {};
    CXValue previousValue;
    uint32_t cloned = 0;
    CXString url;
    CXString secondText;
    uint16_t extensionHalf1 = 0;
    uint16_t extensionHalf2 = 0;
    uint64_t extensionPair = 0;
    uint32_t extensionWord = 0xFFFFFFFFu;
    uint32_t hasEvent19 = 0;
    uint32_t valueChanged = 0;
    // The next value prints even when it repeats (set after a group break).
    uint32_t printAgain = 0;
    cabi::LibraryObject* richTextObject = nullptr;
    uint32_t type28Word = 0;
    CXString type28Text;
    LOGFONTW type28Font{};
    uint32_t type28Word2 = 0;
    uint32_t type28Background = 0;
    uint32_t type28TextColour = 0;
    Type28Margins type28Margins{};
    uint32_t type28Word3 = 0;
    uint32_t type28Option = 0;
    // Temporary files this control made, which its destruction deletes,
    // and whether a script chose the image file (never deleted then).
    CXString madeBitmap;
    uint32_t imageFromScript = 0;

private:
    uint32_t ReadTypePart(RecordReader& reader);
    void WriteTypePart(CXMemoryStream& stream);
    void RunningCalculationCheck();
    LOGFONTW EffectiveFont(bool ownOrTable) const;
    void ApplyFont(const LOGFONTW& changed, bool ownOrTable);
    // A number the job answered (0 keeps the current one).
    void TakeJobFont(int32_t number);
    uint32_t FailWith(uint32_t id, CXError* error);
    void DeleteMadeFiles();
    void ReleaseRichTextObject();
};

}  // namespace report
