// ChartObject: one named chart: its type, pending and current settings,
// series collection, destination (a control window or a bitmap file), the
// zones and text bounds of its last drawing and its point information.
// Setters write the pending settings and leave 60003 in the error field
// for a bad argument; the manager reads and resets the field after each
// call. Each class draws its type (Draw).
#pragma once
#include <cstdint>
#include <string>

#include "abi/chart_sources.h"
#include "chart/messages/chart_errors.h"
#include "chart/object/chart_layout.h"
#include "chart/series/series_collection.h"

namespace cabi {
class VMPersistenceStore;
}

namespace frame {
class CXFontDesc;
}

namespace chart {

class ChartHost;
class ChartControl;

enum class ChartClass {
    Pie,
    Column,
    Curve,
    Scatter,
    Candlestick,
    BarStock,
    MinMax,
    StackedColumn,
};

enum ChartZone : uint32_t { kTitleZone, kXAxisTitleZone, kYAxisTitleZone, kXAxisZone, kYAxisZone, kLegendZone, kZoneCount };

struct ChartPointInfo {
    bool valid = false;
    int32_t x = 0, y = 0;
    int32_t series = -1, category = -1;
    double values[4];  // value, X or minimum; Y or maximum; start; end
    const class ChartObject* chart = nullptr;

    void Reset();
};

// What a point-information request answers.
struct PointAnswer {
    enum Kind { None, Integer, Real } kind = None;
    int32_t integer = 0;
    double real = 0;
};

class ChartObject {
public:
    virtual ~ChartObject();
    ChartObject(const ChartObject&) = delete;
    ChartObject& operator=(const ChartObject&) = delete;

    virtual double ValueAtPosition(int32_t pixel) { return -1.0; }
    virtual uint32_t ItemColor(int32_t index);
    // Draws into the device context that the caller set; 0 when it cannot.
    virtual uint32_t Draw() = 0;
    virtual void LocatePoint(int32_t x, int32_t y) {}
    virtual void DrawLegendSymbol(int32_t item, const RECT& rectangle);
    virtual int32_t LegendItemCount();
    virtual int32_t GroupOffset(int32_t index);
    virtual std::u16string LegendItemText(int32_t item);
    virtual int32_t NextLegendItem(int32_t item);
    virtual ChartObject* OverlayChart() { return nullptr; }
    virtual void SetOverlayName(const char16_t* text) { pending_.overlayName = text ? text : u""; }
    virtual void SetOverlayChart(ChartObject*) {}
    virtual ChartClass Class() const = 0;

    // Setters of the pending settings.
    void SetType(int32_t type);
    void SetTitle(const char16_t* text);
    void SetTitlePosition(int32_t position);
    void SetLegendPosition(int32_t position);
    void SetOrigin(double origin);
    void SetAxisBounds(double minimum, double maximum, int32_t axis);
    void SetOrientation(int32_t orientation, int32_t horizontal, int32_t vertical);
    void SetXStep(double step);
    void SetYStep(double step);
    void SetScatterPointSize(int32_t size);
    // Answers the current colour of the index; 0xFBADC0DE only asks.
    uint32_t SetColor(uint32_t index, uint32_t colour);
    uint32_t GetColor(uint32_t index) const;
    void SetFont(uint32_t index, const frame::CXFontDesc& font);
    void SetLogFont(uint32_t index, const LOGFONTW& font);
    void SetPullOut(int32_t category, int32_t amount);
    void SetMask(int32_t kind, const char16_t* text);
    void SetBitmapDestination(int32_t kind, const char16_t* file);
    // Pending kind 0: the control, held, and the window it reports.
    void SetControlDestination(cabi::ChartControlObject* control);
    static void ResetDestination(ChartLayout& settings);
    void DeleteSeries(int32_t number);
    void DeleteAllSeries();

    // Draws into the destination of the settings; 0 with 60001 when there
    // is none. A control drawing with `deferred` set only attaches; with
    // `refresh` set the control is refreshed after it.
    uint32_t DrawToDestination(bool deferred = false, bool refresh = true);
    // Subclasses the current control window with WndProcChamp; false when
    // the handle names no window.
    bool AttachToControlWindow();
    uint32_t DrawIntoControl(bool deferred, bool refresh);
    // The window procedure's paint and size steps.
    void ServePendingRedraw();
    void OnControlResize();
    // Draws into a white memory bitmap and saves it through the VM's image
    // object; the image object's answer, 0 when nothing was saved.
    uint32_t SaveBitmap(const char16_t* file);
    // The drawing rectangle: the control's size, else 639 by 479.
    void GetDrawingRect(RECT* rectangle) const;
    // Lets go of the control window: its drawing surface ends and the
    // window gets its previous procedure back.
    void ReleaseDestination();

    // Fills a rectangle with a vertical gradient from the top colour to the
    // bottom colour: the system's GradientFill when the host has one, else
    // one band per pixel row.
    void FillGradient(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t topColour,
                      uint32_t bottomColour);
    // A four-point polygon with the selected pen and brush.
    void FillRectangle(const RECT& rectangle);

    // grInfoXY: the full form locates (x, y) first; the short form reads
    // the last point.
    PointAnswer PointInformation(bool full, int32_t x, int32_t y, int32_t kind);

    void AddTextBounds(const RECT& rectangle);

    ChartHost* Host() const { return host_; }
    void SetHost(ChartHost* host) { host_ = host; }
    const std::u16string& Name() const { return name_; }
    void SetName(const char16_t* name) { name_ = name ? name : u""; }
    HDC DC() const { return dc_; }
    void SetDC(HDC dc) { dc_ = dc; }
    ChartLayout& Pending() { return pending_; }
    ChartLayout& Current() { return current_; }
    const ChartLayout& Current() const { return current_; }
    SeriesCollection& Series() { return series_; }
    uint32_t Error() const { return error_; }
    void SetError(uint32_t error) { error_ = error; }
    int32_t ValuesPerPoint() const { return valuesPerPoint_; }
    RECT& Plot() { return plot_; }
    const RECT& TextBounds() const { return textBounds_; }
    RECT& Zone(uint32_t index) { return zones_[index]; }
    ChartPointInfo& PointInfo() { return pointInfo_; }
    ChartControl* ControlLink() const { return controlLink_; }
    void SetControlLink(ChartControl* link) { controlLink_ = link; }
    uintptr_t Tag() const { return tag_; }
    void SetTag(uintptr_t tag) { tag_ = tag; }
    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }
    bool RedrawPending() const { return redrawPending_; }
    // The window object and its derived object, each held.
    void SetContext(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived);
    // The derived window object, fetched from the window object once.
    cabi::ChartDataFiles* DataFiles();
    cabi::ChartWindowObject* WindowObject() const { return windowObject_; }
    bool Persistent() const { return persistent_; }
    // Releases the store held so far and records the flag; on, with a bound
    // host, opens the VM's persistence store (the flag drops to off when it
    // cannot).
    void SetPersistence(bool on);
    // Applies the parameter text stored under the chart's key when the
    // stored checksum is that of the pending settings; otherwise nothing,
    // and nothing reported.
    void LoadPersistedParameters();
    // "<the control's key>\VXGRF\<name>"; empty without a control object.
    std::u16string PersistenceKey() const;
    cabi::VMPersistenceStore* Store() const { return store_; }
    // The checksum of the last load of persisted parameters.
    uint32_t Checksum() const { return checksum_; }
    // Takes over another chart's name, host, settings, series and flags at a
    // type change.
    void TakeOver(ChartObject& old);

protected:
    explicit ChartObject(int32_t valuesPerPoint);
    // Holds another chart's store with a reference of its own.
    void ShareStore(cabi::VMPersistenceStore* store);

    ChartHost* host_ = nullptr;
    std::u16string name_;
    HDC dc_ = nullptr;
    ChartLayout current_;
    ChartLayout pending_;
    SeriesCollection series_;
    uint32_t error_ = kNoError;
    int32_t valuesPerPoint_;
    RECT plot_{};
    RECT textBounds_{};
    bool hasTextBounds_ = false;
    RECT zones_[kZoneCount]{};
    ChartPointInfo pointInfo_;
    bool persistent_ = false;
    cabi::VMPersistenceStore* store_ = nullptr;
    uint32_t checksum_ = 0;
    bool redrawPending_ = false;
    bool changed_ = false;
    uintptr_t tag_ = 0;
    ChartControl* controlLink_ = nullptr;
    cabi::ChartWindowObject* windowObject_ = nullptr;
    cabi::ChartDataFiles* derivedObject_ = nullptr;
};

// The factory: a chart of the type's class (3D-scene codes mapped to
// theirs, 23 and above a curve chart with 60003), its current type the
// code reached; null when memory is short.
ChartObject* CreateChart(int32_t type);
// The 2D type a 3D-scene code 11 to 22 stands for; other codes unchanged.
int32_t SceneTypeOnce(int32_t type);

// Applies a pending type change, the new chart taking the old one's place
// in `chart` (the old one destroyed), then draws into the destination.
uint32_t DrawChart(ChartObject*& chart, bool deferred = false, bool refresh = true);

}  // namespace chart
