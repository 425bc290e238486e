// Font weights, character sets, pitches and families.
#pragma once

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
// MakeFont uses the bold face from this weight up: 599 is regular, 600 is bold.
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int OEM_CHARSET = 255;

constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;

// Family and pitch share a byte: FF_ROMAN | VARIABLE_PITCH is 0x12, which FamilyForName splits
// with 0xF0 and 3.
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;

// tmPitchAndFamily bits.
constexpr int TMPF_FIXED_PITCH = 0x01;
constexpr int TMPF_VECTOR = 0x02;
constexpr int TMPF_TRUETYPE = 0x04;
