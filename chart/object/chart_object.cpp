/*
 * Setters check their arguments and write them into a pending layout; DrawToDestination moves that
 * layout into the current one, and colour queries answer from the current one. The old destination
 * is let go before the layouts are merged, while the current layout still names it. Series numbers
 * start at 1, and one point takes up valuesPerPoint_ consecutive series, which is why legend
 * stepping and series deletion work in strides. The last located point is cached by its
 * coordinates, so several values of it can be asked for with one search. Store, window object and
 * derived object are reference-counted.
 */
#include "chart/object/chart_object.h"

#include <cmath>
#include <cstring>

#include "chart/component/chart_host.h"
#include "chart/control/chart_control.h"
#include "chart/control/subclass_records.h"
#include "chart/drawing/font_conversion.h"
#include "frame/drawing/font_desc.h"
#include "frame/text/collation_settings.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

namespace chart {
namespace {

constexpr uint32_t kQueryColour = 0xFBADC0DE;
constexpr uint32_t kDefaultColourMarker = uint32_t(-3);
constexpr uint32_t kNoColourMarker = uint32_t(-1);
constexpr double kAutomaticStep = -2000000000.0;
constexpr int32_t kHighestType = 22;
constexpr int32_t kMostPullOut = 100;
constexpr int32_t kMostPointSize = 20;

}  // namespace

void ChartPointInfo::Reset() {
    valid = false;
    x = y = 0;
    series = category = -1;
    // The missing marker lets PointInformation tell a value that LocatePoint did not fill in from
    // a real 0.
    for (double& value : values) value = MissingValue();
}

ChartObject::ChartObject(int32_t valuesPerPoint) : valuesPerPoint_(valuesPerPoint) {
    pointInfo_.Reset();
    // Reset leaves this pointer alone, so setting it once is enough.
    pointInfo_.chart = this;
    AddSubclassRecord(this);
}

ChartObject::~ChartObject() {
    // The window is let go first, while the settings and the subclass record still exist. The two
    // calls with false and null then drop the references to the store and to the context objects.
    ReleaseDestination();
    SetPersistence(false);
    RemoveSubclassRecord(this);
    SetContext(nullptr, nullptr);
    if (controlLink_) controlLink_->ChartGone();
}

void ChartObject::SetContext(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived) {
    // The new references are taken before the old ones are dropped, so passing an object that is
    // already held cannot destroy it in between.
    if (window) window->AddRef();
    if (derived) derived->AddRef();
    if (windowObject_) windowObject_->Release();
    if (derivedObject_) derivedObject_->Release();
    windowObject_ = window;
    derivedObject_ = derived;
}

cabi::ChartDataFiles* ChartObject::DataFiles() {
    // The result is stored without an AddRef, yet SetContext releases it later, so this relies on
    // the call handing over a reference. A null answer is not remembered: the next call asks
    // again.
    if (!derivedObject_ && windowObject_) derivedObject_ = windowObject_->DataFiles();
    return derivedObject_;
}

uint32_t ChartObject::ItemColor(int32_t index) { return series_.GetSeriesColour(index); }

int32_t ChartObject::LegendItemCount() { return series_.Count(); }

// The whole division comes first, so an incomplete point does not count: 7 items with 3 values per
// point give 2, and index 2 answers 4.
int32_t ChartObject::GroupOffset(int32_t index) { return LegendItemCount() / valuesPerPoint_ * index; }

std::u16string ChartObject::LegendItemText(int32_t item) { return series_.GetSeriesLegend(item); }

int32_t ChartObject::NextLegendItem(int32_t item) {
    // Item 0 starts the walk. With 8 series and 4 values per point it goes 0, 1, 5, then -1
    // because 9 exceeds 8. The 64-bit sum cannot overflow for a large item number.
    const int64_t next = item == 0 ? 1 : int64_t(item) + valuesPerPoint_;
    return next > LegendItemCount() ? -1 : int32_t(next);
}

void ChartObject::SetType(int32_t type) {
    if (type < 0 || type > kHighestType) {
        error_ = kBadParameter;
        return;
    }
    pending_.parameters.type = type;
}

void ChartObject::SetTitle(const char16_t* text) {
    pending_.texts[kTitleText] = text ? text : u"";
    // A non-empty title turns position 0 into 3, while an empty one leaves the position as it is.
    // To keep 0 with a title, SetTitlePosition(0) has to come after this call.
    if (!pending_.texts[kTitleText].empty() && pending_.parameters.titlePosition == 0)
        pending_.parameters.titlePosition = 3;
}

void ChartObject::SetTitlePosition(int32_t position) {
    if (position != 0 && position != 3 && position != 4) {
        error_ = kBadParameter;
        return;
    }
    pending_.parameters.titlePosition = position;
}

void ChartObject::SetLegendPosition(int32_t position) {
    if (position < 0 || position > 4) {
        error_ = kBadParameter;
        return;
    }
    pending_.parameters.legendPosition = position;
}

void ChartObject::SetOrigin(double origin) {
    pending_.axis.xMinimumFixed = 1;
    pending_.axis.xMinimum = origin;
    // Only the minimum stays fixed: a maximum set earlier through SetAxisBounds stops counting as
    // fixed.
    pending_.axis.xMaximumFixed = 0;
}

void ChartObject::SetAxisBounds(double minimum, double maximum, int32_t axis) {
    // Equal bounds are accepted. Axis 1 has a flag for each x bound, because SetOrigin fixes one
    // alone; axis 0 uses a single flag for both y bounds.
    if (minimum > maximum || (axis != 0 && axis != 1)) {
        error_ = kBadParameter;
        return;
    }
    ChartAxisSettings& a = pending_.axis;
    if (axis == 1) {
        a.xMinimumFixed = a.xMaximumFixed = 1;
        a.xMinimum = minimum;
        a.xMaximum = maximum;
        return;
    }
    a.yBoundsFixed = 1;
    a.yMinimum = minimum;
    a.yMaximum = maximum;
}

void ChartObject::SetOrientation(int32_t orientation, int32_t horizontal, int32_t vertical) {
    // All three codes are checked before the first is stored, so a bad one leaves the orientation
    // unchanged.
    if ((orientation != 0 && orientation != 1) || (horizontal != 1 && horizontal != 2) ||
        (vertical != 3 && vertical != 4)) {
        error_ = kBadParameter;
        return;
    }
    pending_.parameters.xAxisHorizontal = orientation == 1;
    pending_.parameters.horizontalRightwards = horizontal == 1;
    pending_.parameters.verticalUpwards = vertical == 3;
}

void ChartObject::SetXStep(double step) {
    // The marker is negative, so it is compared before the sign is dropped. A step of -5 is stored
    // as 5; the marker is stored as 0 with the automatic flag set.
    pending_.axis.xStepAutomatic = step == kAutomaticStep;
    pending_.axis.xStep = step == kAutomaticStep ? 0 : std::fabs(step);
}

void ChartObject::SetYStep(double step) {
    pending_.axis.yStepAutomatic = step == kAutomaticStep;
    pending_.axis.yStep = step == kAutomaticStep ? 0 : std::fabs(step);
}

void ChartObject::SetScatterPointSize(int32_t size) {
    // Sizes out of range are clamped without an error: -3 becomes 0 and 50 becomes 20.
    pending_.parameters.scatterPointSize = size < 0 ? 0 : size > kMostPointSize ? kMostPointSize : size;
}

uint32_t ChartObject::SetColor(uint32_t index, uint32_t colour) {
    if (index >= kColourCount) {
        error_ = kBadParameter;
        return kNoColourMarker;
    }
    // The answer comes from the current settings, so two calls before the next drawing both return
    // the same old colour.
    const uint32_t now = current_.parameters.colours[index];
    if (colour == kQueryColour) return now;
    if (colour == kDefaultColourMarker) colour = kDefaultColours[index];
    // Only the legend background may have no colour. For another index the request changes nothing
    // and sets no error.
    if (colour == kNoColourMarker && index != kColourLegendBackground) return now;
    pending_.parameters.colours[index] = colour;
    return now;
}

uint32_t ChartObject::GetColor(uint32_t index) const {
    return index < kColourCount ? current_.parameters.colours[index] : kNoColourMarker;
}

void ChartObject::SetFont(uint32_t index, const frame::CXFontDesc& font) {
    if (index >= kFontCount) return;
    FontDescToLogFont(font, &pending_.fonts[index].font);
    // Written after the conversion, so the framework's current character set wins over the one in
    // the description.
    pending_.fonts[index].font.lfCharSet = BYTE(frame::nGetCharset());
}

void ChartObject::SetLogFont(uint32_t index, const LOGFONTW& font) {
    if (index < kFontCount) pending_.fonts[index].font = font;
}

void ChartObject::SetPullOut(int32_t category, int32_t amount) {
    const int64_t position = ZigzagIndex(category);
    int32_t step = 10;
    // The list must reach the position before it is written; when it cannot grow, the stored
    // amounts are not touched here.
    if (!GrowToPosition(pending_.pullOuts, position, step, 0)) {
        error_ = kCapacityExceeded;
        return;
    }
    // Negating in 64 bits keeps the lowest 32-bit value in range. An amount of -150 becomes 150
    // and is then cut to 100.
    const int64_t absolute = amount < 0 ? -int64_t(amount) : amount;
    pending_.pullOuts[size_t(position)] = int32_t(absolute > kMostPullOut ? kMostPullOut : absolute);
}

void ChartObject::SetMask(int32_t kind, const char16_t* text) {
    static constexpr uint32_t kMaskTexts[] = {kValueMask, kPercentMask, kAxisMask};
    if (kind < 0 || kind > 2) return;
    pending_.texts[kMaskTexts[kind]] = text ? text : u"";
}

void ChartObject::SetBitmapDestination(int32_t kind, const char16_t* file) {
    pending_.destination = kind;
    pending_.bitmapFile = file ? file : u"";
}

void ChartObject::ResetDestination(ChartLayout& settings) {
    settings.destination = kNoDestination;
    settings.control.Reset(nullptr);
    settings.window = nullptr;
}

void ChartObject::DeleteSeries(int32_t number) {
    // Number 2 with 4 values per point covers series 5 to 8, removed as 8, 7, 6, 5. Going
    // downwards means a removal cannot shift the numbers still to come.
    const int64_t highest = int64_t(valuesPerPoint_) * number;
    // Refuses zero and negative numbers, and points whose first series would lie past
    // kMaxSeriesNumber.
    if (highest < 1 || highest - valuesPerPoint_ >= kMaxSeriesNumber) return;
    for (int64_t i = 0; i < valuesPerPoint_; ++i) series_.RemoveSeries(int32_t(highest - i));
}

void ChartObject::DeleteAllSeries() {
    for (int32_t n = series_.Count(); n >= 1; --n) series_.RemoveSeries(n);
}

void ChartObject::GetDrawingRect(RECT* rectangle) const {
    if (current_.destination == kControlDestination && current_.control) {
        SetRect(rectangle, 0, 0, current_.control->Width(), current_.control->Height());
        return;
    }
    SetRect(rectangle, 0, 0, 639, 479);
}

uint32_t ChartObject::DrawToDestination(bool deferred, bool refresh) {
    for (RECT& zone : zones_) SetRectEmpty(&zone);
    // This comparison needs both layouts, so it stands before TakeOver, which replaces the current
    // destination.
    if (current_.destination != pending_.destination ||
        (current_.destination == kControlDestination && current_.window != pending_.window))
        ReleaseDestination();
    current_.TakeOver(pending_);
    series_.Refresh(this);
    const int32_t type = current_.parameters.type;
    // These two types never draw with depth 0. The 10 goes into the current settings, not into the
    // pending ones.
    if ((type == 3 || type == 4) && current_.parameters.depth == 0) current_.parameters.depth = 10;
    if (current_.destination == kControlDestination && AttachToControlWindow() && DrawIntoControl(deferred, refresh))
        return 1;
    if (current_.destination == kBitmapDestination) {
        const uint32_t saved = SaveBitmap(current_.bitmapFile.c_str());
        if (saved) return saved;
    }
    // Reached when there is no usable destination or when drawing into it failed. The pending
    // destination is cleared, so the caller has to set one again before the next drawing.
    ResetDestination(pending_);
    error_ = kBadDestination;
    return 0;
}

void ChartObject::AddTextBounds(const RECT& rectangle) {
    if (!hasTextBounds_) {
        textBounds_ = rectangle;
        hasTextBounds_ = true;
        return;
    }
    UnionRect(&textBounds_, &textBounds_, &rectangle);
}

void ChartObject::FillRectangle(const RECT& r) {
    const POINT corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    Polygon(dc_, corners, 4);
}

PointAnswer ChartObject::PointInformation(bool full, int32_t x, int32_t y, int32_t kind) {
    PointAnswer answer;
    if (kind < 0 || kind > 5) {
        error_ = kInformationUnavailable;
        return answer;
    }
    // A kind that needs more values per point than this chart has gets an empty answer, not an
    // error.
    if ((kind == 3 && valuesPerPoint_ < 2) || (kind == 4 && valuesPerPoint_ < 3) || (kind == 5 && valuesPerPoint_ < 4))
        return answer;
    if (full) {
        // With a vertical x axis the coordinates are swapped first, so both LocatePoint and the
        // cache comparison use the swapped pair.
        if (!current_.parameters.xAxisHorizontal) std::swap(x, y);
        if (!pointInfo_.valid || pointInfo_.x != x || pointInfo_.y != y) {
            pointInfo_.Reset();
            LocatePoint(x, y);
            // Reset clears the coordinates and the valid flag, so they are recorded after the
            // search. A search that finds nothing is cached too, with series and category at -1.
            pointInfo_.x = x;
            pointInfo_.y = y;
            pointInfo_.valid = true;
        }
    } else if (!pointInfo_.valid) {
        error_ = kNoPointInformation;
        return answer;
    }
    if (kind < 2) {
        answer.kind = PointAnswer::Integer;
        answer.integer = kind == 0 ? pointInfo_.series : pointInfo_.category;
        return answer;
    }
    // Kinds 2 to 5 map to values 0 to 3. A missing value gives an empty answer without an error.
    const double value = pointInfo_.values[kind - 2];
    if (IsMissing(value)) return answer;
    answer.kind = PointAnswer::Real;
    answer.real = value;
    return answer;
}

void ChartObject::TakeOver(ChartObject& old) {
    host_ = old.host_;
    name_ = old.name_;
    current_ = old.current_;
    pending_ = old.pending_;
    series_.TakeOver(old.series_);
    persistent_ = old.persistent_;
    checksum_ = old.checksum_;
    // This chart gets its own reference, so the old chart can release its own when it is
    // destroyed.
    ShareStore(old.store_);
    redrawPending_ = redrawPending_ || old.redrawPending_;
    tag_ = old.tag_;
    SetContext(old.windowObject_, old.derivedObject_);
    SetOverlayChart(old.OverlayChart());
    controlLink_ = old.controlLink_;
    // The old chart must forget the link, or its destructor would tell the control that its chart
    // is gone while this one is serving it.
    old.controlLink_ = nullptr;
    if (controlLink_) controlLink_->SetChart(this);
}

}  // namespace chart
