// The print script functions' implementations: what each syntax calls on
// the print service, with its defaults, after the binding step (the
// calling window and the VM's caller object given to the print job).
// Payload types follow the syntax letters: B bool, I int32_t, R double,
// S const char16_t*, Y Bytes, M ImageValue, F const cabi::FontValue*.
#pragma once
#include <cstdint>

#include "frame/memory/script_buffer.h"
#include "frame/text/xstring.h"
#include "values/value.h"

namespace cabi {
struct FontValue;
}

namespace print {

class PrintComponentProxy;

// A byte-string argument, shared for the time of the call.
struct Bytes {
    frame::CXScriptBuffer buffer;
};

// An image data value's handle, handed on unchanged.
struct ImageValue {
    uint32_t handle;
};

namespace calls {

using P = PrintComponentProxy;
using Font = const cabi::FontValue*;

// Positions, pages and measures.
double HorizontalPosition(P& p);
CXString SetHorizontalPosition(P& p, double x, bool now);
double VerticalPosition(P& p);
CXString SetVerticalPosition(P& p, double y, bool now);
int32_t PageNumber(P& p, int32_t number);
double PageWidth(P& p, int32_t font);
double PageWidthForFont(P& p, Font font);
double PageHeight(P& p, int32_t font);
double PageHeightForFont(P& p, Font font);
bool Margins(P& p, double top, double bottom, double left, double right);
double PicaToMM(P& p, int32_t pixels, int32_t flag);
int32_t MMToPica(P& p, double mm, int32_t flag);
bool SkipLines(P& p, int32_t count);
bool SkipPage(P& p);
double TextWidth(P& p, const char16_t* text);
double TextHeight(P& p, const char16_t* text);
double ZoneHeight(P& p, const char16_t* text, double width, int32_t stream, int32_t first, int32_t count);
bool Reset(P& p);

// Fonts, text, zones and links.
bool CreateFont(P& p, int32_t number, int32_t size, int32_t attributes, const char16_t* face, int32_t colour,
                int32_t angle);
bool CreateFontByFamily(P& p, int32_t number, int32_t size, int32_t attributes, int32_t family, int32_t colour,
                        int32_t angle);
CXString SelectFont(P& p, int32_t number, bool now);
CXString SelectFontByValue(P& p, Font font, bool now);
int32_t SelectDeviceFont(P& p, int32_t number, int32_t a, const char16_t* text, int32_t b, int32_t c, int32_t d);
void DidotFont(P& p, int32_t value);
bool Print(P& p, const char16_t* text, int32_t breakFlag, int32_t lineEnd);
int32_t PrintZone(P& p, const char16_t* text, double a, double b, double c, double d, int32_t format,
                  int32_t first, int32_t count);
int32_t PrintZoneRtf(P& p);
bool Link(P& p, const char16_t* text, const char16_t* target, bool flag);

// Lines, frames, images and bar codes.
bool Line(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t colour, int32_t style);
bool LineWithText(P& p);
bool HorizontalLine(P& p, double x1, double x2, double thickness, int32_t colour);
bool VerticalLine(P& p, double y1, double y2, double thickness, int32_t colour);
bool NewLine(P& p, double x1, double y1, double x2, double y2, int32_t style, double thickness, int32_t colour);
bool Frame(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t shade, int32_t colour);
bool Ellipse(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t a, int32_t colour,
             int32_t b, int32_t c);
bool RoundFrame(P& p, const double (&reals)[7], int32_t shade, int32_t colour, int32_t style, int32_t brush);
bool PrintImage(P& p, const char16_t* file, int32_t mode, const double (&reals)[8]);
bool PrintImageData(P& p, ImageValue image, int32_t mode, const double (&reals)[8]);
double ImageWidth(P& p, const char16_t* file);
double ImageWidthFromData(P& p, ImageValue image);
double ImageHeight(P& p, const char16_t* file);
double ImageHeightFromData(P& p, ImageValue image);
bool TransparentMagenta(P& p, int32_t flag);
void PrintBarCode(P& p, const char16_t* text, int32_t kind, double a, double b, double c, double d,
                  uint32_t value);

// Destinations, preview, parameters and printers.
int32_t Destination(P& p, int32_t code, const char16_t* file);
int32_t DestinationFax(P& p, int32_t code, uint32_t otherError);
// iAperçu without arguments: the zoom last chosen.
bool PreviewDefault(P& p);
bool Preview(P& p, int32_t code, const char16_t* name, int32_t flag);
void PreviewOnly(P& p);
bool EndPrinting(P& p);
bool EditParameters(P& p);
CXValue ParameterByCode(P& p, int32_t code);
bool ParameterText(P& p, const char16_t* text);
CXValue SetParameterInteger(P& p, int32_t code, int32_t value);
CXValue SetParameterText(P& p, int32_t code, const char16_t* text);
CXValue SetParameterBinary(P& p, int32_t code, const Bytes& bytes);
bool Configure(P& p, int32_t mode);
bool ConfigureByName(P& p, const char16_t* name, int32_t flag);
// iParamètrePDF: integers in order to the options word then the line
// height, texts in order to the first then the second text.
void PdfParameters(P& p, const int32_t* integers, uint32_t integerCount, const char16_t* const* texts,
                   uint32_t textCount);
void PreviewParameters(P& p, int32_t buttons, int32_t value, bool withValue);
void ExportParameter(P& p, int32_t code, const char16_t* text);
void HtmlImageDirectory(P& p, int32_t mode, const char16_t* directory);
void Escape(P& p, const char16_t* text);
CXString LastFile(P& p);
CXString ListPrinters(P& p, bool flag);
CXString PrinterInfo(P& p, bool printer, int32_t field, bool bind);
bool CancelWindow(P& p, int32_t mode, const char16_t* caption, const char16_t* text);
bool DocumentPrinted(P& p);
bool DocumentCancelled(P& p);

}  // namespace calls
}  // namespace print
