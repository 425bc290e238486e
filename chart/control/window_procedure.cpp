#include "chart/control/window_procedure.h"

#include "chart/control/subclass_records.h"
#include "chart/object/chart_object.h"
#include "frame/component/execution_link.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"

namespace {

// Under this product code the procedure only passes messages on.
constexpr uintptr_t kPassOnlyProduct = 30;
constexpr uint32_t kProductSetting = 1;

LRESULT PassOn(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return previous ? CallWindowProcW(previous, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT WndProcChamp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const chart::SubclassRecord* record = chart::RecordOfWindow(window);
    WNDPROC previous = record ? record->previous : nullptr;
    chart::ChartObject* chart = record ? record->chart : nullptr;
    if (!chart || frame::VMSetting(kProductSetting) == kPassOnlyProduct)
        return PassOn(previous, window, message, wParam, lParam);

    // The control stays for the message, whatever the chart does with it.
    const chart::ControlReference control = chart->Current().control;
    if (message == WM_PAINT) chart->ServePendingRedraw();
    const LRESULT answer = PassOn(previous, window, message, wParam, lParam);
    // The previous procedure may have let go of the chart.
    record = chart::RecordOfWindow(window);
    chart = record ? record->chart : nullptr;
    if (!chart) return answer;
    if (message == WM_DESTROY) {
        chart->ReleaseDestination();
        chart::ChartObject::ResetDestination(chart->Pending());
        chart::ChartObject::ResetDestination(chart->Current());
    } else if (message == WM_SIZE) {
        chart->OnControlResize();
    }
    return answer;
}
