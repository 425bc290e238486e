/*
 * Carries out the chart operations of one manager on charts kept by name and fonts kept by number.
 * A typical operation looks the chart up, checks its arguments, changes the chart or its series,
 * and raises an error when something is refused. Errors come by two routes: the manager raises its
 * own directly, while those a chart has recorded pass through ReportChart, which also clears them.
 * OnStart has to run before the charts can see the VM link through the host they share. Many
 * setters only change pending settings or series data, and Draw does the drawing.
 */
#include "chart/component/chart_manager.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "chart/messages/chart_errors.h"
#include "chart/object/axis_charts.h"
#include "chart/object/chart_parameters.h"
#include "frame/component/module_state.h"
#include "frame/platform_helpers/mul_div.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"

namespace chart {
namespace {

// Font colour value that SetChartFont replaces with 0 instead of passing it on to the chart.
constexpr uint32_t kDefaultColourMarker = uint32_t(-3);
// Passed to the chart's SetColor in place of a colour when Colour is called only to read an entry.
constexpr uint32_t kQueryColour = 0xFBADC0DE;
constexpr int32_t kLabelSeriesNumber = -1;
constexpr uint32_t kImageControlKinds[] = {8, 33};

bool IsImageControl(cabi::ChartControlObject* control) {
    if (!control) return false;
    const uint32_t kind = control->Kind();
    for (uint32_t accepted : kImageControlKinds)
        if (kind == accepted) return true;
    return false;
}

bool Finite(double value) { return std::isfinite(value); }

}  // namespace

// The manager takes its own reference on the service, which the destructor gives back. The
// allocation does not throw, so service_ may stay null and has to be tested before use.
ChartManager::ChartManager() : host_(this), service_(new (std::nothrow) ChartServiceObject(this)) {
    if (service_) service_->AddRef();
}

// The charts go after this body, while the service already answers none.
ChartManager::~ChartManager() {
    if (!service_) return;
    // The service may outlive this object through references held elsewhere, so it must forget the
    // manager before the manager's reference is released. The members go afterwards in reverse
    // order of declaration: charts_ before host_, which matters because each chart was given the
    // address of host_.
    service_->LoseManager();
    service_->Release();
}

uint32_t ChartManager::OnStart() {
    // The base class is named because ChartManager has its own Host, which returns the ChartHost
    // and hides the VM link.
    host_.Bind(ComponentProxyBase::Host(), frame::ComponentModule());
    return host_.Link() != nullptr;
}

// A null name is treated like an unknown one: kNoSuchChart is raised and the caller gets null, so
// callers simply return without raising anything more.
ChartObject* ChartManager::FindChart(const char16_t* name) {
    ChartObject** slot = name ? charts_.Find(name) : nullptr;
    if (slot) return *slot;
    RaiseError(kNoSuchChart);
    return nullptr;
}

void ChartManager::ReportChart(ChartObject& chart) {
    if (chart.Error() == kNoError) return;
    RaiseError(chart.Error());
    // Without this reset the next operation on the chart would report the same error again.
    chart.SetError(kNoError);
}

// Creating a chart under a name already in use replaces the old chart. The old one is removed
// first, so it is gone even when the new one cannot be made. A null name does nothing and raises
// no error.
void ChartManager::CreateChart(const char16_t* name, int32_t type, bool persistent) {
    if (!name) return;
    charts_.Remove(name);
    ChartObject* chart = chart::CreateChart(type);
    if (!chart) {
        RaiseError(kInternalError);
        return;
    }
    chart->SetName(name);
    chart->SetHost(&host_);
    chart->SetPersistence(persistent);
    // An error recorded during the set-up does not stop the insertion: it is taken off the chart
    // here and raised once the chart is in the table. If the insertion fails, kInternalError is
    // raised instead.
    const uint32_t error = chart->Error();
    chart->SetError(kNoError);
    if (!charts_.Insert(name, chart)) {
        RaiseError(kInternalError);
        return;
    }
    if (error != kNoError) RaiseError(error);
}

void ChartManager::SetTitle(const char16_t* name, const char16_t* text, int32_t position) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    // Text and position are independent: a null text keeps the current title and position -1 keeps
    // the current position, so either can be changed alone.
    if (text) chart->SetTitle(text);
    if (position != -1) chart->SetTitlePosition(position);
    ReportChart(*chart);
}

void ChartManager::SetValue(const char16_t* name, int32_t series, bool append, int32_t category, double value) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    // Infinities and NaN are stopped here, before they can enter the series data. The category is
    // not checked at this point, and it is not used at all when appending.
    if (series <= 0 || !Finite(value)) {
        RaiseError(kBadParameter);
        return;
    }
    SeriesCollection& data = chart->Series();
    if (!(append ? data.AddValue(series, value) : data.SetValue(series, category, value))) RaiseError(kCapacityExceeded);
}

void ChartManager::IncrementValue(const char16_t* name, int32_t series, int32_t category, double increment) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (series <= 0 || !Finite(increment)) {
        RaiseError(kBadParameter);
        return;
    }
    if (!chart->Series().IncrementValue(series, category, increment)) RaiseError(kCapacityExceeded);
}

void ChartManager::SetSeriesColour(const char16_t* name, int32_t series, uint32_t colour) {
    ChartObject* chart = FindChart(name);
    if (chart && !chart->Series().SetSeriesColour(series, colour)) RaiseError(kCapacityExceeded);
}

void ChartManager::SetSeriesLegend(const char16_t* name, int32_t series, const char16_t* text) {
    ChartObject* chart = FindChart(name);
    if (chart && !chart->Series().SetSeriesLegend(series, text)) RaiseError(kCapacityExceeded);
}

void ChartManager::SetCategoryLabel(const char16_t* name, int32_t category, const char16_t* text) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    LabelSeries* labels = chart->Series().Labels();
    if (!labels || !labels->SetLabel(category, text)) RaiseError(kCapacityExceeded);
}

void ChartManager::SetLabelFlag(const char16_t* name, int32_t kind, bool shown) {
    ChartObject* chart = FindChart(name);
    // The kind indexes an array, so one outside 0 to kLabelFlagCount - 1 is dropped, without an
    // error.
    if (chart && kind >= 0 && kind < int32_t(kLabelFlagCount)) chart->Pending().labelFlags[kind] = shown;
}

void ChartManager::SetGrid(const char16_t* name, bool shown, int32_t axis) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    (axis == 0 ? chart->Pending().axis.gridX : chart->Pending().axis.gridY) = shown;
}

void ChartManager::SetAxisTitle(const char16_t* name, const char16_t* title, int32_t axis) {
    ChartObject* chart = FindChart(name);
    // Axis 1 is the X axis and any other value means Y. A null title is stored as empty text,
    // which clears the previous one.
    if (chart) chart->Pending().texts[axis == 1 ? kXAxisTitle : kYAxisTitle] = title ? title : u"";
}

void ChartManager::SetStep(const char16_t* name, double step, int32_t axis) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    // The bad step is recorded on the chart rather than raised here, so that ReportChart below
    // handles it together with any error the setters record.
    if (!Finite(step)) chart->SetError(kBadParameter);
    else if (axis == 1) chart->SetXStep(step);
    else chart->SetYStep(step);
    ReportChart(*chart);
}

void ChartManager::SetScatterPoint(const char16_t* name, int32_t series, bool append, int32_t category, double x,
                                   double y) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    // Point series n uses stored series 2n - 1 for x and 2n for y, so series 3 goes to 5 and 6.
    // The sum is done in 64 bits because doubling a large series number would overflow 32 bits
    // before the limit could be tested.
    const int64_t xSeries = 2 * int64_t(series) - 1;
    if (series <= 0 || !Finite(x) || !Finite(y)) {
        RaiseError(kBadParameter);
        return;
    }
    if (xSeries + 1 > kMaxSeriesNumber) {
        RaiseError(kCapacityExceeded);
        return;
    }
    SeriesCollection& data = chart->Series();
    // This has to be read before storing, since storing may create the series and change the
    // count.
    const bool fresh = data.Count() <= xSeries;
    const int32_t first = int32_t(xSeries), second = int32_t(xSeries + 1);
    const bool stored = append ? data.AddValue(first, x) && data.AddValue(second, y)
                               : data.SetValue(first, category, x) && data.SetValue(second, category, y);
    // A new x series gets the palette colour of the point series, not of its stored number: point
    // series 3 takes colour 3 although its x values are in stored series 5. Later points leave the
    // colour alone, so one set by the script is kept.
    if (fresh && data.HasSeries(first)) data.SetSeriesColour(first, PaletteColour(series));
    if (!stored) RaiseError(kCapacityExceeded);
}

void ChartManager::SetStockItem(const char16_t* name, int32_t series, bool append, int32_t category,
                                const double values[4]) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (series <= 0) {
        RaiseError(kBadParameter);
        return;
    }
    // All four values are checked before the first is stored, so a bad one leaves the chart
    // unchanged.
    for (int i = 0; i < 4; ++i)
        if (!Finite(values[i])) {
            RaiseError(kBadParameter);
            return;
        }
    // Stock series n ends at stored series 4n and starts three earlier: series 2 gives last = 8
    // and fills 5, 6, 7 and 8 in the order of the values array. As with scatter points, 64 bits
    // keep the product from overflowing before the limit test.
    const int64_t last = 4 * int64_t(series);
    if (last > kMaxSeriesNumber) {
        RaiseError(kCapacityExceeded);
        return;
    }
    SeriesCollection& data = chart->Series();
    bool stored = true;
    for (int i = 0; i < 4; ++i) {
        const int32_t n = int32_t(last - 3 + i);
        stored = stored && (append ? data.AddValue(n, values[i]) : data.SetValue(n, category, values[i]));
    }
    if (!stored) RaiseError(kCapacityExceeded);
}

void ChartManager::DeleteSeries(const char16_t* name, int32_t series) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (series == 0) chart->DeleteAllSeries();
    else chart->DeleteSeries(series);
}

void ChartManager::DeleteChart(const char16_t* name) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    // The destination is released while the chart is still in the table; the pointer is not used
    // after Remove.
    chart->ReleaseDestination();
    charts_.Remove(name);
}

void ChartManager::ClearPicture(const char16_t* name) {
    ChartObject* chart = FindChart(name);
    if (chart) chart->ReleaseDestination();
}

void ChartManager::Draw(const char16_t* name, cabi::ChartWindowObject* window) {
    // Draw keeps the table slot instead of a copied pointer, and the final report reads the slot
    // again after drawing. The window context is set before the persisted parameters are loaded,
    // and both precede the drawing.
    ChartObject** slot = name ? charts_.Find(name) : nullptr;
    if (!slot) {
        RaiseError(kNoSuchChart);
        return;
    }
    (*slot)->SetContext(window, nullptr);
    (*slot)->LoadPersistedParameters();
    DrawChart(*slot);
    ReportChart(**slot);
}

void ChartManager::SetBitmapDestination(const char16_t* name, const char16_t* file) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (chart->ControlLink()) {
        RaiseError(kControlDestinationFixed);
        return;
    }
    chart->SetBitmapDestination(kBitmapDestination, file);
}

void ChartManager::SetControlDestination(const char16_t* name, cabi::VMControlArgument* argument) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (chart->ControlLink()) {
        RaiseError(kControlDestinationFixed);
        return;
    }
    // Each step tolerates null, so a missing argument, element or control ends in kBadDestination.
    // The element and the control both come with a reference that must be given back, which the
    // two releases at the end do whether or not the control was accepted.
    cabi::VMControlElement* element = argument ? argument->Object() : nullptr;
    cabi::ChartControlObject* control = element ? element->Control() : nullptr;
    if (IsImageControl(control)) chart->SetControlDestination(control);
    else RaiseError(kBadDestination);
    if (control) control->Release();
    if (element) element->Release();
}

uint32_t ChartManager::SaveBitmap(const char16_t* name, const char16_t* file) {
    ChartObject* chart = FindChart(name);
    if (!chart) return 0;
    const uint32_t saved = chart->SaveBitmap(file);
    // A recorded error outweighs the chart's own answer: the result is then 0 even if SaveBitmap
    // returned something else. Otherwise any nonzero answer becomes 1.
    if (chart->Error() != kNoError) {
        ReportChart(*chart);
        return 0;
    }
    return saved != 0;
}

void ChartManager::CreateFont(int32_t number, int32_t size, uint32_t style, const char16_t* face, uint32_t colour) {
    frame::CXFontDesc* font = fonts_.Make(number);
    if (!font) {
        RaiseError(kInternalError);
        return;
    }
    font->SetFaceName(face);
    font->styleFlags = style;
    font->colour = colour;
    HDC screen = GetDC(nullptr);
    // If no screen context is available, 96 dots per inch is assumed.
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // The sign of the size is dropped. INT32_MIN has no positive counterpart in 32 bits, so it is
    // replaced by INT32_MAX before abs could overflow. The result is then scaled by 72 / dpi: a
    // size of -16 at 96 dpi becomes 12.
    const int32_t points = size == INT32_MIN ? INT32_MAX : std::abs(size);
    font->size = frame::nMulDivRound(points, 72, dpi);
}

void ChartManager::SetChartFont(const char16_t* name, uint32_t slot, const frame::CXFontDesc* font) {
    ChartObject* chart = FindChart(name);
    if (!chart || !font) return;
    chart->SetFont(slot, *font);
    // The colour is written after SetFont, so this value is the one that stays in the pending
    // settings.
    chart->Pending().fonts[slot].colour = font->colour == kDefaultColourMarker ? 0 : font->colour;
    ReportChart(*chart);
}

void ChartManager::SetChartFontNumber(const char16_t* name, uint32_t slot, int32_t number) {
    // The chart is looked up before the font, so when both are missing only the missing chart is
    // reported.
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    const frame::CXFontDesc* font = fonts_.Find(number);
    if (!font) {
        RaiseError(kNoSuchFont);
        return;
    }
    SetChartFont(name, slot, font);
}

void ChartManager::SetOrigin(const char16_t* name, double origin) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (!Finite(origin)) chart->SetError(kBadParameter);
    else chart->SetOrigin(origin);
    ReportChart(*chart);
}

void ChartManager::SetAxisBounds(const char16_t* name, double start, double end, int32_t axis) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (!Finite(start) || !Finite(end)) chart->SetError(kBadParameter);
    else chart->SetAxisBounds(start, end, axis);
    ReportChart(*chart);
}

uint32_t ChartManager::ChartExists(const char16_t* name) { return name && charts_.Find(name) != nullptr; }

void ChartManager::SetThickness(const char16_t* name, int32_t series, int32_t thickness) {
    ChartObject* chart = FindChart(name);
    if (!chart) return;
    if (thickness < 0) {
        RaiseError(kBadThickness);
        return;
    }
    if (!chart->Series().SetSeriesThickness(series, thickness)) RaiseError(kCapacityExceeded);
}

int32_t ChartManager::GetThickness(const char16_t* name, int32_t series) {
    ChartObject* chart = FindChart(name);
    return chart ? chart->Series().GetSeriesThickness(series) : 0;
}

uint32_t ChartManager::GetAutoRefresh(const char16_t* name, int32_t series) {
    ChartObject* chart = FindChart(name);
    return chart ? chart->Series().GetAutoRefresh(series) : 0;
}

void ChartManager::SetAutoRefresh(const char16_t* name, int32_t series, bool on) {
    ChartObject* chart = FindChart(name);
    if (chart && !chart->Series().SetAutoRefresh(series, on)) RaiseError(kCapacityExceeded);
}

uint32_t ChartManager::SetSource(const char16_t* name, int32_t series, int32_t kind, const char16_t* const texts[3]) {
    ChartObject* chart = FindChart(name);
    if (!chart) return 0;
    // The accepted kinds form one unbroken range between these two constants, so a new kind has to
    // lie inside it or the test must change.
    if (kind < kProgrammingSource || kind > kTableColumnSource) {
        RaiseError(kBadConstant, kind);
        return 0;
    }
    SourceSpec spec;
    spec.kind = kind;
    spec.chart = chart;
    // The first text is passed on for every kind, the second only for item and array sources, the
    // third only for item sources. The others stay as SourceSpec initialises them, whatever the
    // caller supplied.
    spec.texts[0] = texts[0];
    if (kind == kItemSource || kind == kArraySource) spec.texts[1] = texts[1];
    if (kind == kItemSource) spec.texts[2] = texts[2];
    uint32_t error = kNoError;
    // Success needs both a true answer and no error. A false answer without an error gives 0 and
    // raises nothing.
    if (chart->Series().SetSource(series, spec, &error) && error == kNoError) return 1;
    if (error != kNoError) RaiseError(error);
    return 0;
}

uint32_t ChartManager::Overlay(const char16_t* name, const char16_t* other) {
    ChartObject* chart = FindChart(name);
    if (!chart) return 0;
    const int32_t type = chart->Pending().parameters.type;
    // The base chart must be of type 1 or 4 to 9, and the chart laid over it of type 2. Type 2 is
    // not accepted as a base, so a chart cannot overlay itself. The base type is tested even when
    // an empty name asks to remove the overlay.
    if (type != 1 && !(type >= 4 && type <= 9)) {
        RaiseError(kIncompatibleOverlay);
        return 0;
    }
    if (!other || !*other) {
        chart->SetOverlayName(u"");
        return 1;
    }
    ChartObject* overlaid = FindChart(other);
    if (!overlaid) return 0;
    if (overlaid->Pending().parameters.type != 2) {
        RaiseError(kIncompatibleOverlay);
        return 0;
    }
    // The overlay is passed on by name, not by pointer, and its type is checked only at this
    // moment.
    chart->SetOverlayName(other);
    return 1;
}

PointAnswer ChartManager::PointInformation(const char16_t* name, bool full, int32_t x, int32_t y, int32_t kind) {
    ChartObject* chart = FindChart(name);
    if (!chart) return {};
    // The answer is taken before ReportChart clears the error, and it is returned even when an
    // error was raised. An unknown chart gives a default PointAnswer.
    const PointAnswer answer = chart->PointInformation(full, x, y, kind);
    ReportChart(*chart);
    return answer;
}

double ChartManager::ValueAtPosition(const char16_t* name, int32_t x) {
    ChartObject* chart = FindChart(name);
    return chart ? chart->ValueAtPosition(x) : -1.0;
}

int32_t ChartManager::Colour(const char16_t* name, int32_t index, bool set, uint32_t colour) {
    ChartObject* chart = FindChart(name);
    if (!chart) return -1;
    // Valid indexes run from 0 to kColourCount - 1. Anything else raises kBadConstant with the
    // index as its detail and returns -1, the same result as for an unknown chart.
    if (index < 0 || index >= int32_t(kColourCount)) {
        RaiseError(kBadConstant, index);
        return -1;
    }
    return int32_t(chart->SetColor(uint32_t(index), set ? colour : kQueryColour));
}

std::u16string ChartManager::SaveParameters(const char16_t* name) {
    std::u16string text;
    ChartObject* chart = FindChart(name);
    // The namespace is spelled out because the member of the same name hides the free function.
    // The inherited error_ is handed over, so this path does not go through ReportChart.
    if (chart) chart::SaveParameters(*chart, ComponentProxyBase::Host(), text, error_);
    return text;
}

uint32_t ChartManager::LoadParameters(const char16_t* name, const char16_t* text) {
    ChartObject* chart = FindChart(name);
    // The chart is looked up first, so an unknown name raises an error, while a null text on an
    // existing chart just returns 0.
    if (!chart || !text) return 0;
    const uint32_t loaded = chart::LoadParameters(*chart, ComponentProxyBase::Host(), text, error_);
    ReportChart(*chart);
    return loaded;
}

}  // namespace chart
