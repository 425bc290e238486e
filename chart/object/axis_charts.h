// Every axis chart class.
#pragma once

#include "chart/axis/bar_charts.h"
#include "chart/axis/curve_charts.h"
#include "chart/axis/stock_charts.h"
