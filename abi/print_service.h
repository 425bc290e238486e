// PrintService: the print component's one service, which the print script
// functions and the report engine (pQueryProxy 30, as its output device)
// call by slot: 123 operations in table order, the first six those of every
// object handed to the VM. Positions, sizes and margins are millimetres;
// texts are UTF-16; a "bool" result is 1 or 0. Other names:
// GetObjectSubKind GetObjectLevel; EmptyOperation1 to 3 SpareA to SpareC.
#pragma once
#include <cstdint>

#include "abi/output_destination.h"
#include "abi/vm_object_header.h"

// Declared at global scope on purpose: inside cabi the same words would introduce a separate type,
// cabi::CXError, and GetErrorObject would then answer a pointer that does not match the global
// class.
class CXError;

namespace cabi {

// A forward declaration is enough here because GetParameter only passes a pointer; code that
// creates or reads a cell needs the full definition from abi/value_cell.h.
struct ValueCell;

// Declaration order is the binary contract: a caller reaches an operation by its position in the
// table, so inserting, removing or moving a virtual method redirects calls to every later slot. No
// name is overloaded, which matters because some compilers group overloaded virtuals together
// instead of keeping declaration order. Parameter and result types count as well, since integers
// and doubles travel in different registers on common 64-bit platforms.
class PrintService : public VMObjectHeader {
public:
    // Slot 7, the first one declared here, because the inherited header takes slots 1 to 6.
    // Another virtual method in VMObjectHeader would shift this whole table by one.
    virtual uint32_t Initialise(void* hostModule, void* vmContext) = 0;                       // 7
    virtual uint32_t Release() = 0;
    virtual uint32_t ApplySettingsText(const char16_t* text) = 0;
    virtual uint32_t EditPrinterParameters() = 0;                                             // 10
    virtual uint32_t ConfigurePrinterByName(const char16_t* name, uint32_t flag) = 0;
    virtual uint32_t ConfigurePrinter(uint32_t mode) = 0;
    virtual uint32_t SetPrinterSetupMode(uint32_t value) = 0;
    virtual uint32_t SetPrinterOption(uint32_t value) = 0;
    virtual uint32_t GetPrinterDescription(char16_t* buffer, uint32_t capacity) = 0;          // 15
    virtual uint32_t ResetSettings() = 0;
    // The length goes by pointer, so the operation can both read it and write it back;
    // GetPrinterDescription takes its capacity by value and cannot change the caller's variable.
    virtual uint32_t ListPrinters(char16_t* buffer, uint32_t* length, uint32_t flag) = 0;
    virtual uint32_t SetVerticalPosition(double y) = 0;
    virtual double GetVerticalPosition() = 0;
    virtual uint32_t SetHorizontalPosition(double x) = 0;                                     // 20
    virtual double GetHorizontalPosition() = 0;
    virtual uint32_t SkipLines(int32_t count) = 0;
    virtual uint32_t SetDestination(void* callerWindowObject, int32_t code, const char16_t* name, uint32_t flag,
                                    int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual uint32_t EndPrinting() = 0;
    virtual uint32_t EndPage() = 0;                                                           // 25
    virtual uint32_t SkipPage() = 0;
    virtual double GetPageWidth(int32_t font) = 0;
    virtual double GetPageHeight(int32_t font) = 0;
    virtual uint32_t SetMargins(double a, double b, double c, double d) = 0;
    virtual double PicaToMM(double value, uint32_t flag) = 0;                                 // 30
    // The result is a whole number while PicaToMM answers a double, so a fraction is lost here and
    // converting there and back need not give the starting value.
    virtual int32_t MMToPica(double mm, uint32_t flag) = 0;
    virtual int32_t GetPageNumber(int32_t newNumber) = 0;
    // Yes-or-no answers are full 32-bit words rather than C++ bool, which occupies one byte and
    // could leave the upper bits of the result undefined for a caller that tests the whole word.
    virtual uint32_t IsStopped() = 0;
    virtual uint32_t SetCancelWindow(uint32_t mode, const char16_t* caption, const char16_t* text) = 0;
    virtual uint32_t IsDocumentPrinted() = 0;                                                 // 35
    virtual uint32_t IsDocumentCancelled() = 0;
    virtual uint32_t SelectFont(int32_t font) = 0;
    virtual uint32_t CreateFontByFamily(int32_t font, int32_t size, uint32_t attributes, uint32_t family,
                                        uint32_t colour, int32_t angle) = 0;
    // Takes the same arguments in the same order as CreateFontByFamily except the fourth, which is
    // a face name here and a family number there.
    virtual uint32_t CreateFont(int32_t font, int32_t size, uint32_t attributes, const char16_t* face,
                                uint32_t colour, int32_t angle) = 0;
    // The font number, the size, the face (empty: the device's own) and
    // three font values.
    virtual int32_t CreateDeviceFont(int32_t font, int32_t size, const char16_t* face, int32_t a, int32_t b,
                                     int32_t c) = 0;                                          // 40
    virtual double GetTextWidthForFont(int32_t font, const char16_t* text) = 0;
    // No font number is passed, unlike in GetTextWidthForFont, so the font that determines the
    // width has to come from the service's own state.
    virtual double GetTextWidth(const char16_t* text) = 0;
    virtual double GetTextBoxHeight(int32_t font, const char16_t* text, double width, uint32_t flag) = 0;
    virtual double GetTextHeight(const char16_t* text) = 0;
    // Takes the same trailing first and count pair as PrintZone, so a caller can measure a part of
    // a text and then print that part with the same two values.
    virtual double GetZoneHeight(const char16_t* text, double width, uint32_t flag, int32_t first,
                                 int32_t count) = 0;                                          // 45
    virtual uint32_t SetDidotFont(uint32_t value) = 0;
    virtual int32_t GetCurrentFont() = 0;
    virtual uint32_t PrintText(const char16_t* text, int32_t breakFlag, int32_t lineEnd) = 0;
    virtual int32_t PrintZone(const char16_t* text, double a, double b, double c, double d, uint32_t format,
                              int32_t first, int32_t count) = 0;
    virtual uint32_t PrintZoneRTF(void* any) = 0;                                             // 50
    virtual uint32_t DrawLine(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                              int32_t style) = 0;
    virtual uint32_t DrawVerticalLine(double a, double b, double thickness, uint32_t colour, int32_t style) = 0;
    virtual uint32_t DrawHorizontalLine(double a, double b, double thickness, uint32_t colour, int32_t style) = 0;
    // After the four coordinates the order differs from DrawLine: an integer, a double, then the
    // colour, with no style. Numeric conversions are implicit, so a DrawLine argument list adapted
    // carelessly still compiles: a thickness of 0.5 passed fifth becomes the integer 0.
    virtual uint32_t DrawNewLine(double x1, double y1, double x2, double y2, int32_t value, double real,
                                 uint32_t colour) = 0;
    virtual uint32_t DrawFrame(double a, double b, double c, double d, double thickness, int32_t shade,
                               uint32_t colour, int32_t e, int32_t mode) = 0;                 // 55
    virtual uint32_t DrawEllipse(double a, double b, double c, double d, double thickness, int32_t e, uint32_t colour,
                                 int32_t f, int32_t g) = 0;
    virtual double GetImageHeight(void* callerWindowObject, const char16_t* file) = 0;
    virtual double GetImageWidth(void* callerWindowObject, const char16_t* file) = 0;
    // The 8 in the array parameter is not enforced, because the parameter is really a plain
    // pointer; the caller must supply eight readable doubles, as for PrintImage.
    virtual uint32_t PrintImageFromObject(uint32_t a, uint32_t b, void* image, uint32_t word, const double reals[8]) = 0;
    virtual uint32_t PrintImage(void* callerWindowObject, const char16_t* file, int32_t mode,
                                const double reals[8]) = 0;                                   // 60
    virtual uint32_t SetTransparentMagenta(uint32_t flag) = 0;
    virtual uint32_t PrintBarCode(const char16_t* text, int32_t kind, double a, double b, double c, double d,
                                  uint32_t value) = 0;
    // Answers nothing directly; the width and height come back only through the two pointers. The
    // margins run left, top, right, bottom.
    virtual void SetPageMargins(double left, double top, double right, double bottom, double* outWidth,
                                double* outHeight) = 0;
    // Both callbacks are untyped pointers, so the compiler cannot check their signatures: the
    // caller casts a function to void* and the implementation must cast it back to exactly the
    // same type. The context pointer is untyped too.
    virtual uint32_t StartPageFlow(void* callerWindowObject, void* callbackContext, const char16_t* name,
                                   double footerHeight, void* headerCallback, void* footerCallback,
                                   uint32_t reportFlags, uint32_t word, uint32_t deferValue,
                                   double horizontalMargin, double verticalMargin, uint32_t lastWord) = 0;
    virtual uint32_t PlacePageFlowItem(void* item, uint32_t advance, double extra,
                                       double* outPosition) = 0;                               // 65
    // The unused-looking arguments and the double result belong to the slot's signature.
    // GetZeroToo and GetZeroThree answer an integer word instead, so the three are not
    // interchangeable for a caller.
    virtual double GetZero(void* value, double width, uint32_t flag) = 0;
    virtual uint32_t GetPageFlowState(void* layout) = 0;
    virtual uint32_t EndPageFlowPage() = 0;
    virtual uint32_t EndPageFlow() = 0;
    virtual uint32_t Abort() = 0;                                                             // 70
    // The destination's printer values (its horizontal and vertical offsets,
    // paper height and width), millimetres.
    virtual double GetPrinterValue1() = 0;
    virtual double GetPrinterValue2() = 0;
    // Going by the order given above, height comes before width in this group, the reverse of
    // GetPageWidth and GetPageHeight.
    virtual double GetPrinterValue3() = 0;
    virtual double GetPrinterValue4() = 0;
    // The window comes first here, while SetDestinationForReport, BeginNestedJob and
    // CreateNestedJob take the caller's object first. Both are void*, so swapped arguments compile
    // without a warning.
    virtual void BindCaller(void* window, void* callerObject) = 0;                            // 75
    virtual void SetPageFlowTop(double height) = 0;
    virtual uint32_t GetPrinterInfo(char16_t* buffer, uint32_t capacity, uint32_t printer, uint32_t field,
                                    uint32_t extra) = 0;
    virtual void Flush() = 0;
    virtual uint32_t SetLink(const char16_t* text, const char16_t* target, uint32_t flag,
                             const char16_t* second) = 0;
    virtual void SetDestinationFlag() = 0;                                                    // 80
    virtual void SetHtmlBackground(uint32_t colour) = 0;
    virtual uint32_t IsStoppedWithCode(uint32_t* outCode) = 0;
    virtual uint32_t EndPageFlowWithCode(uint32_t* outCode) = 0;
    virtual uint32_t SetLinkEx(const char16_t* text, const char16_t* target, uint32_t flag, const char16_t* a,
                               const char16_t* b) = 0;
    // Repeats DrawFrame's nine arguments and adds the sides word. As a separate slot, 85, it
    // leaves DrawFrame at 55 with its signature intact for callers that use the shorter form;
    // CreateFontEx relates to CreateFont in the same way.
    virtual uint32_t DrawFrameWithSides(double a, double b, double c, double d, double thickness, int32_t shade,
                                        uint32_t colour, int32_t e, int32_t mode, uint32_t sides) = 0;  // 85
    virtual int32_t GetLastPageToPrint() = 0;
    virtual uint32_t GetZeroToo() = 0;
    virtual uint32_t ApplySettingsTextEx(const char16_t* text) = 0;
    virtual uint32_t IsHtmlDestination() = 0;
    virtual uint32_t CreateFontEx(int32_t font, int32_t size, uint32_t attributes, const char16_t* face,
                                  uint32_t colour, int32_t angle, uint32_t extra) = 0;         // 90
    virtual void SetReportVerticalPosition(double y) = 0;
    virtual void SetReportHorizontalPosition(double x) = 0;
    virtual uint32_t SendFaxWithText(void* any) = 0;
    virtual uint32_t SendFax(void* any) = 0;
    virtual uint32_t RecordPageFonts() = 0;                                                   // 95
    virtual void ResetDestinations() = 0;
    virtual uint32_t GetZeroThree() = 0;
    virtual void SetPDFParameterPair(uint32_t a, uint32_t b) = 0;
    virtual void RestrictPreviewOptions(uint32_t mask) = 0;
    // The array carries no length of its own, so count must not exceed the number of points
    // actually supplied.
    virtual uint32_t DrawPolygon(const PolygonPoint* points, int32_t count, double thickness, int32_t shade,
                                 uint32_t colour, int32_t style, int32_t brush) = 0;           // 100
    virtual void SetPDFParameter(uint32_t a, uint32_t b, uint32_t c) = 0;
    virtual int32_t GetDestinationCode() = 0;
    virtual void* GetDestinationWindow() = 0;
    virtual void SetOpenDocumentValue(uint32_t value) = 0;
    virtual uint32_t SetDestinationForReport(void* callerObject, void* window, int32_t code,
                                             const char16_t* name) = 0;                        // 105
    virtual void LinkReportImages(void* reportValue, double a, double b, double c, double d) = 0;
    virtual uint32_t BeginNestedJob(void* callerObject, void* window, uint32_t a, uint32_t b) = 0;
    // Takes no job argument, so which job is left depends on the service's state and not on the
    // caller's choice.
    virtual uint32_t PopJob() = 0;
    virtual const char16_t* GetLastFileName() = 0;
    virtual CXError* GetErrorObject() = 0;                                                    // 110
    virtual uint32_t CreateNestedJob(void* callerObject, void* window, uint32_t a, uint32_t b, uint32_t c) = 0;
    virtual void SetReportValue1(uint32_t value) = 0;
    // Holds slot 113. Without it SetReportValue2 would move from 114 to 113, and every later
    // operation would move down with it.
    virtual void EmptyOperation4() = 0;
    virtual void SetReportValue2(uint32_t value) = 0;
    virtual uint32_t GetDestinationValue() = 0;                                               // 115
    virtual void SetPageFlowMode() = 0;
    virtual void EmptyOperation5(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
    // The value comes back through a cell, so one operation can serve parameters of different
    // types. Writing is split by type into the three setters that follow, each taking the code
    // first.
    virtual void GetParameter(ValueCell* out, uint32_t code) = 0;
    // No length is passed, so the size of the data has to be known from the buffer itself or from
    // the code.
    virtual uint32_t SetParameterBinary(uint32_t code, const void* buffer) = 0;
    virtual uint32_t SetParameterText(uint32_t code, const char16_t* text) = 0;               // 120
    virtual uint32_t SetParameterInteger(uint32_t code, int32_t value) = 0;
    // An ordinary method with an explicit flags word, not a C++ destructor: how many table entries
    // a virtual destructor takes depends on the compiler, whereas this form always takes one, slot
    // 122.
    virtual void DeletingDestructor(uint32_t flags) = 0;
    // The last slot. Only after this one can an operation be added without renumbering the
    // existing ones.
    virtual uint32_t SetPreviewOptions(uint32_t mask, uint32_t restrict) = 0;                 // 123
};

}  // namespace cabi
