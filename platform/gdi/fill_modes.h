// Polygon fill modes and GradientFill modes.
#pragma once
#include "platform/win_types.h"

constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

constexpr ULONG GRADIENT_FILL_RECT_H = 0;
constexpr ULONG GRADIENT_FILL_RECT_V = 1;
constexpr ULONG GRADIENT_FILL_TRIANGLE = 2;
