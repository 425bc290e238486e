// The records of the graphics interface, with the x86-64 layout.
#pragma once
#include "platform/win_types.h"

constexpr int LF_FACESIZE = 32;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    // The fields above end at byte 20; the pointer's 8-byte alignment adds 4 bytes of padding,
    // which brings the record to 32.
    LPVOID bmBits;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    // Blue comes first in memory, while a COLORREF has red in its lowest byte, so the two cannot
    // be copied into each other unchanged.
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// bmiColors holds the palette, or the three masks of BI_BITFIELDS.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // One entry stands for a table whose length depends on the header: sizeof(BITMAPINFO) covers a
    // single colour, and whoever builds a longer table must allocate the rest.
    RGBQUAD bmiColors[1];
};

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    uintptr_t lbHatch;
};

struct LOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};

struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput;
    LPCWSTR lpszDatatype;
    DWORD fwType;
};

using COLOR16 = USHORT;

struct TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    // GradientFill does not read it, and uses only the top byte of the three colours.
    COLOR16 Alpha;
};

struct GRADIENT_RECT {
    // Both fields are indices into the vertex array, not coordinates; GradientFill refuses one
    // that reaches vertexCount.
    ULONG UpperLeft;
    ULONG LowerRight;
};

struct GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};

static_assert(sizeof(BITMAP) == 32);
static_assert(sizeof(BITMAPINFOHEADER) == 40);
// 5 * 4 + 8 + 32 * 2 = 92, which holds only while WCHAR is two bytes wide; four-byte characters
// would give 156.
static_assert(sizeof(LOGFONTW) == 92);
// Eleven LONGs, four WCHARs and five BYTEs make 57 bytes, padded to 60 for the LONGs' alignment.
static_assert(sizeof(TEXTMETRICW) == 60);
static_assert(sizeof(TRIVERTEX) == 16);
