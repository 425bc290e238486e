// PageObject: the VM's page object "PageHTML", made through the VM's
// create-object service with kind 29 (HTML), 37 (PDF) or 44 (PCL). The
// HTML, PDF and PCL destinations hand it the output path and every element
// of every page; it writes the file. Called by slot. The records below are
// what the destinations fill; texts are UTF-16 and live for the call only.
#pragma once
#include <cstdint>

#include "abi/element_style.h"

namespace cabi {

inline constexpr const char16_t* kPageObjectClass = u"PageHTML";
inline constexpr uint32_t kPageObjectHtml = 29;
inline constexpr uint32_t kPageObjectPdf = 37;
inline constexpr uint32_t kPageObjectPcl = 44;

// The document record of OpenDocument: zero unless set.
struct PageDocumentRecord {
    uint32_t size;                      // 0: sizeof
    uint32_t version;                   // 4: 32
    uint32_t styleSheets;               // 8: 1 for kind 4
    uint32_t reserved12;
    uint32_t one16;                     // 16: 1
    uint32_t background;                // 20: 0xFFFFFF
    uint32_t reserved24[13];
    uint32_t one76;                     // 76: 1
    uint32_t reserved80[25];
    const char16_t* imagePrefix;        // 180: image reference prefix
    void* imageObject;                  // 184: the job's "MainIMG" image service
    uint32_t reserved192;
    uint32_t flags;                     // 196: bit 0 construction flag (HTML); PDF options word
    const char16_t* pdfText1;           // 200: PDF first text
    uint32_t reserved208[5];
    uint32_t pdfNumber;                 // 228: PDF number (version 10 or more)
    const char16_t* temporaryFolder;    // 232
    uint32_t reserved240[17];
    uint32_t pdfWord308;                // 308 (version 27 or more)
    const char16_t* pdfText2;           // 312: PDF second text
    uint32_t reserved320[5];
    // Where the finished output goes besides the path OpenDocument writes:
    // "COM%d:", "IRDA:", a URL or a file; null or empty for none.
    const char16_t* deliveryTarget;
};
static_assert(sizeof(PageDocumentRecord) == 360);

// The page format record of SetPageFormat, version 3. Margins are in the
// destination's page units; the page object may write back the margins it
// needs, with their flags.
struct PageFormatRecord {
    uint32_t size;                      // 0: sizeof
    uint32_t version;                   // 4: 3
    uint32_t hasOrientation;            // 8
    uint32_t orientation;               // 12: 0 portrait, 1 landscape
    uint32_t hasWidth;                  // 16
    uint32_t width;                     // 20: mm x 100
    uint32_t hasHeight;                 // 24
    uint32_t height;                    // 28: mm x 100
    uint32_t hasMargin[4][2];           // 32..60: {flag, value} in SetMargins order
    uint32_t hasPaperCode;              // 64
    uint32_t paperCode;                 // 68: 16-bit code
    uint32_t printerValue;              // 72
};
static_assert(sizeof(PageFormatRecord) == 76);

// A bar code of the PCL destination, given in the element record (word
// 700) for the call only.
class BarCodeItem {
public:
    virtual ~BarCodeItem() = default;
    virtual uint32_t IsBarCodeItem() { return 1; }

    uint32_t background = 0xFFFFFF;
    const char16_t* text = nullptr;
    int32_t box[4] = {};                // left, top, right, bottom in page units
    int32_t type = 0;
    int32_t values[2] = {};
    uint32_t hasOptions = 0;
    uint32_t options[5] = {};
};
static_assert(sizeof(BarCodeItem) == 80);

// Element types and drawing modes of the element record.
enum PageElementType : uint32_t {
    kElementText = 0,
    kElementLink = 2,
    kElementLinkNoAddress = 3,
    kElementImage = 20,
    kElementHLine = 24,
    kElementVLine = 25,
    kElementSegment = 26,
    kElementRectangle = 27,
    kElementEllipse = 28,
    kElementBarCode = 40,
};

// One element of a page: zero but what the operation sets. Rectangles are
// in page units (HTML: hundredths of an inch; PDF and PCL: micrometres) and
// in device units of the destination's canvas.
struct PageElementRecord {
    uint32_t size;                      // 0: sizeof
    uint32_t recordClass;               // 4: 53
    uint32_t type;                      // 8: PageElementType
    const char16_t* text;               // 12
    int32_t left, top;                  // 16, 20
    int32_t right, bottom;              // 24, 28
    int32_t width, height;              // 32, 36
    int32_t thickness;                  // 40
    uint32_t reserved44;
    int32_t deviceLeft, deviceTop, deviceWidth, deviceHeight;  // 48..60
    uint32_t reserved64[2];
    int32_t imageWidth, imageHeight;    // 72, 76
    ElementStyle style;                 // 80
    uint32_t mode;                      // 116: 0 outline, 1 picture, 2 shape or image, 3 text
    uint32_t one128;                    // 128
    const char16_t* imageName;          // 140: image file name without folder
    int32_t borderThickness;            // 144
    uint32_t borderColour;              // 148
    int32_t lineStyle;                  // 152
    uint32_t newLine;                   // 160
    const char16_t* linkAddress;        // 220
    const char16_t* link;               // 296
    const char16_t* target;             // 300
    int32_t brushValue;                 // 324
    int32_t angle;                      // 364
    void* picture;                      // 404: PDF and PCL pictures by pointer
    int32_t displayWidth, displayHeight;  // 460, 464
    int32_t resolution;                 // 468
    void* deviceContext;                // 472
    int32_t cornerWidth, cornerHeight;  // 532, 536
    int32_t boxValueA, boxValueB;       // 552, 556
    uint32_t generatedImage;            // 588: 1 for a bar code made into an image
    BarCodeItem* barCode;               // 700
    uint32_t lastWord;                  // 860
};
static_assert(sizeof(PageElementRecord) == 424);

class PageObject {
public:
    virtual int32_t GetState() = 0;                                            // 1
    virtual void Release() = 0;                                                // 2
    virtual uint32_t OpenDocument(const char16_t* path, PageDocumentRecord* record) = 0;  // 3
    virtual void AddElement(const PageElementRecord* element) = 0;             // 4
    virtual uint32_t FinishDocument() = 0;                                     // 5
    virtual uint32_t NewPage() = 0;                                            // 6
    virtual uint32_t SetPageFormat(PageFormatRecord* format) = 0;              // 7
    virtual void Discard() = 0;                                                // 8
    virtual const char16_t* GetErrorText() = 0;                                // 9
    // The printer types, one a line, each name before its first tab; 0
    // when the buffer is too small or the object is not of kind 44.
    virtual uint32_t GetPrinterTypes(char16_t* buffer, uint32_t size) = 0;     // 10
};

}  // namespace cabi
