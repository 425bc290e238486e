// The chart factory and the type change at drawing.
#include <memory>
#include <new>

#include "chart/object/axis_charts.h"
#include "chart/object/chart_object.h"
#include "chart/pie/pie_chart.h"

namespace chart {
namespace {

// The 3D-scene codes 11 to 22 and the 2D code each stands for.
constexpr int32_t kSceneCodes[12] = {1, 9, 1, 1, 1, 9, 0, 2, 2, 2, 8, 5};

// Repeats until the code leaves 11 to 22. Every table entry lies below 11, so one step is enough
// now; an entry mapping to itself would loop forever.
int32_t MappedType(int32_t type) {
    while (type >= 11 && type <= 22) type = SceneTypeOnce(type);
    return type;
}

// Code 2 and unknown codes give a curve chart; null means that memory was short.
ChartObject* MakeOfType(int32_t type) {
    switch (type) {
        case 0:
        case 3:
        case 10: return new (std::nothrow) PieChart();
        case 1:
        case 4: return new (std::nothrow) ColumnChart();
        case 5: return new (std::nothrow) ScatterChart();
        case 6: return new (std::nothrow) CandlestickChart();
        case 7: return new (std::nothrow) BarStockChart();
        case 8: return new (std::nothrow) MinMaxChart();
        case 9: return new (std::nothrow) StackedColumnChart();
        default: return new (std::nothrow) CurveChart();
    }
}

}  // namespace

int32_t SceneTypeOnce(int32_t type) { return type >= 11 && type <= 22 ? kSceneCodes[type - 11] : type; }

ChartObject* CreateChart(int32_t type) {
    // The current record gets the mapped code: asking for 12 makes a stacked column chart of type
    // 9.
    type = MappedType(type);
    ChartObject* chart = MakeOfType(type);
    if (!chart) return nullptr;
    chart->SetType(type);
    chart->Current().parameters.type = type;
    return chart;
}

// An object cannot change its class, so a new type means a new object. The caller's pointer is
// replaced through the reference; other copies of it are dead afterwards.
uint32_t DrawChart(ChartObject*& chart, bool deferred, bool refresh) {
    const int32_t pending = chart->Pending().parameters.type;
    if (pending != chart->Current().parameters.type) {
        std::unique_ptr<ChartObject> replacement(CreateChart(pending));
        if (!replacement) {
            // The old chart stays alive and carries the error.
            chart->SetError(kInternalError);
            return 0;
        }
        // The settings are taken before the old chart is deleted, and the unique_ptr owns the new
        // one until then.
        replacement->TakeOver(*chart);
        delete chart;
        chart = replacement.release();
    }
    return chart->DrawToDestination(deferred, refresh);
}

}  // namespace chart
