// The software graphics interface: device contexts, objects, drawing and
// text, as global calls named after the system's own. Handles are pointers
// to this library's objects; a null, deleted or foreign handle is refused.
#pragma once
#include "platform/gdi/gdi_records.h"
#include "platform/win_types.h"

// Device contexts
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// The index is one of the constants in device_caps.h.
int GetDeviceCaps(HDC dc, int index);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// Printer documents
int StartDocW(HDC dc, const DOCINFOW* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

// Objects
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);

// Bitmaps
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The DC may be null, but a non-null one must be valid. Usage must be DIB_RGB_COLORS and section
// null; offset is not read. On success `bits` receives the address of the bitmap's own pixels, on
// failure null.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// Answers the number of rows copied, which may be less than `lines`, or 0 on failure or when start
// is past the last row. With null bits it answers 1 if it filled in a header of depth 0, else the
// bitmap's height. The header is written to as well as read.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// Attributes
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
DWORD GetSysColor(int index);

// Drawing
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// The corners may be given in either order.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Width and height are the size of the corner ellipse. Their signs are ignored, and unlike the box
// corners they are not mapped to device coordinates.
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                DWORD rop);
// The mode is one of the GRADIENT_FILL constants and decides whether `meshes` points to rectangles
// or triangles.
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* meshes, ULONG meshCount, ULONG mode);

// Fonts and text
HFONT CreateFontIndirectW(const LOGFONTW* font);
// Follows the same rules as CreateFontIndirectW, to which it hands the filled structure.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, int* fit, int* extents, SIZE* size);
int GetTextFaceW(HDC dc, int count, LPWSTR face);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const int* dx);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// A count of -1 means the text is NUL-terminated. Answers the distance from the rectangle's top to
// the end of the last line drawn: one 16-pixel line with DT_SINGLELINE | DT_BOTTOM in a rectangle
// from 0 to 100 starts at 84 and answers 100. A failed call answers 0.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);

// Rectangles and arithmetic
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL IsRectEmpty(const RECT* rect);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);
// Font sizing uses it to turn 12 points into pixels: at 96 dpi, 12 * 96 / 72 = 16.
int MulDiv(int number, int numerator, int denominator);
