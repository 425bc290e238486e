// Raster operations: a ternary operation's index (bits 16-23) is the truth
// table of the result over pattern (0xF0), source (0xCC) and destination (0xAA).
#pragma once
#include "platform/win_types.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

constexpr BYTE RopIndex(DWORD rop) { return BYTE(rop >> 16); }
constexpr bool RopUsesSource(DWORD rop) { return ((RopIndex(rop) >> 2) ^ RopIndex(rop)) & 0x33; }
constexpr bool RopUsesPattern(DWORD rop) { return ((RopIndex(rop) >> 4) ^ RopIndex(rop)) & 0x0F; }
constexpr bool RopUsesDestination(DWORD rop) { return ((RopIndex(rop) >> 1) ^ RopIndex(rop)) & 0x55; }
