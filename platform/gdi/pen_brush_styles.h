// Pen and brush styles.
#pragma once

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
// Has no entry in the dash table of line_raster.cpp, so it strokes solid.
constexpr int PS_INSIDEFRAME = 6;
// Drops higher flag bits: 0x10002 & 0xF is 2, PS_DOT.
constexpr int PS_STYLE_MASK = 0xF;

constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;
