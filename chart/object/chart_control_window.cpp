// The chart's routines for its control window: the destination, attaching
// with WndProcChamp, drawing into the control's surface, and the paint and
// size steps of the window procedure.
#include "chart/component/chart_host.h"
#include "chart/control/subclass_records.h"
#include "chart/control/window_procedure.h"
#include "chart/object/chart_object.h"
#include "platform/window/window.h"
#include "platform/window/window_styles.h"

namespace chart {

// Only the pending settings change here; the window in use stays as it is until a drawing copies
// them. A null control leaves the destination without a window.
void ChartObject::SetControlDestination(cabi::ChartControlObject* control) {
    pending_.window = control ? control->WindowHandle() : nullptr;
    pending_.destination = kControlDestination;
    pending_.control.Reset(control);
}

// Window procedures are compared whole: on this platform two procedures
// never share an address.
bool ChartObject::AttachToControlWindow() {
    HWND window = current_.window;
    if (!window) return true;
    if (!IsWindow(window)) return false;
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongW(window, GWL_WNDPROC));
    // Saving WndProcChamp as its own previous procedure would make it call itself without end.
    if (procedure == &WndProcChamp) return true;
    SubclassRecord* record = RecordOfChart(this);
    // The procedure finds its chart through the record, so without one nothing is installed.
    if (!record) return false;
    SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProcChamp));
    record->window = window;
    record->previous = procedure;
    return true;
}

void ChartObject::ReleaseDestination() {
    HWND window = current_.window;
    // A handle that no longer names a window ends the work before the surface or the procedure is
    // touched.
    if (window && !IsWindow(window)) return;
    if (current_.control) current_.control->ReleaseSurface();
    if (!window) return;
    SubclassRecord* record = RecordOfWindow(window);
    if (!record) return;
    if (record->previous) SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(record->previous));
    // RecordOfWindow no longer finds the record, which stays in the list for the chart's next
    // attachment.
    record->window = nullptr;
    record->previous = nullptr;
}

uint32_t ChartObject::DrawIntoControl(bool deferred, bool refresh) {
    // A deferred call reports success without drawing or clearing the changed mark.
    if (deferred) return 1;
    pointInfo_.valid = false;
    changed_ = false;
    cabi::ChartControlObject* control = current_.control.Get();
    if (!control) return 0;
    // The control may have got another window since the settings were copied; drawing needs the
    // very same one.
    if (!IsWindow(current_.window) || control->WindowHandle() != current_.window) return 0;
    control->ReleaseSurface();
    dc_ = control->DrawingSurface();
    if (!dc_) return 0;
    Draw();
    // The surface's device context is held for the length of Draw only.
    dc_ = nullptr;
    if (refresh) control->Refresh(0, 1);
    return 1;
}

void ChartObject::ServePendingRedraw() {
    if (!redrawPending_) return;
    // No refresh is asked for: WM_PAINT is being handled and the previous procedure runs next.
    DrawIntoControl(false, false);
    redrawPending_ = false;
}

void ChartObject::OnControlResize() {
    // The size step only sets a mark, so several size messages before a paint cost one drawing.
    if (host_ && host_->Flag() == 0) redrawPending_ = true;
}

}  // namespace chart
