/*
 * Makes charts in the manager's table and hands out counted interfaces to them, which
 * ReleaseChartControl takes back. An interface made by NewChart owns its chart, so its last
 * release destroys the chart; one made by ChartControlByName does not. The chart operations need a
 * manager, while the series makers work without one. ChartServiceProxyObject finds a component's
 * manager and returns its service with a reference added.
 */
#include "chart/control/chart_service.h"

#include <new>
#include <string>

#include "chart/component/chart_manager.h"
#include "chart/control/chart_control.h"
#include "chart/series/series_image.h"

namespace chart {
namespace {

constexpr uint32_t kChartComponent = 6;
constexpr uint32_t kAutomaticColour = uint32_t(-1);

// "%s_%u" of the base name and the counter.
std::u16string NumberedName(const char16_t* base, uint32_t counter) {
    std::u16string name = base;
    name += u'_';
    for (char c : std::to_string(counter)) name += char16_t(c);
    return name;
}

// Gives the caller its own reference and lets null through when no series could be made.
Series* Counted(Series* series) {
    if (series) series->AddRef();
    return series;
}

SourceSpec SpecOf(const cabi::ChartSourceRecord* source) {
    SourceSpec spec;
    spec.noLookup = true;
    // A missing record, or one larger than the known layout, leaves a spec with lookup off and no
    // kind or texts taken from it.
    if (!source || source->size > sizeof *source) return spec;
    spec.kind = source->kind;
    for (int i = 0; i < 3; ++i) spec.texts[i] = source->texts[i];
    return spec;
}

}  // namespace

uint32_t ChartServiceObject::Release() {
    if (refCount_ && --refCount_) return refCount_;
    delete this;
    return 0;
}

cabi::ChartControlInterface* ChartServiceObject::NewChart(const char16_t* baseName, int32_t type) {
    if (!manager_ || !baseName) return nullptr;
    ChartTable& charts = manager_->Charts();
    std::u16string name = baseName;
    // The plain name is tried first: with "Sales" and "Sales_1" taken, the chart becomes
    // "Sales_2".
    for (uint32_t counter = 0; charts.Find(name.c_str());) name = NumberedName(baseName, ++counter);
    ChartObject* chart = CreateChart(type);
    if (!chart) return nullptr;
    chart->SetName(name.c_str());
    chart->SetHost(&manager_->Host());
    chart->SetError(kNoError);
    // Insert has already destroyed the chart when it fails, so it must not be deleted again here.
    if (!charts.Insert(name.c_str(), chart)) return nullptr;
    ChartControl* control = ChartControl::Make(chart, true);
    if (!control) {
        // The table owns the chart by now, so removing the entry is what destroys it.
        charts.Remove(name.c_str());
        return nullptr;
    }
    control->AddRef();
    return control;
}

uint32_t ChartServiceObject::ReleaseChartControl(cabi::ChartControlInterface* interface) {
    auto* control = dynamic_cast<ChartControl*>(interface);
    if (!manager_ || !control) return 0;
    ChartObject* chart = control->Chart();
    // On the last reference the chart is dealt with before the interface. Removing an owned chart
    // destroys it, and the chart clears its link to this interface, so the Release below does not
    // touch freed memory. An unowned chart is only detached and stays in the table.
    if (control->ReferenceCount() == 1 && chart && !chart->Name().empty()) {
        if (control->OwnsChart()) manager_->Charts().Remove(chart->Name().c_str());
        else control->DetachChart();
    }
    return control->Release();
}

cabi::ChartControlInterface* ChartServiceObject::ChartControlByName(const char16_t* name) {
    ChartObject** slot = manager_ && name ? manager_->Charts().Find(name) : nullptr;
    if (!slot) return nullptr;
    ChartControl* control = (*slot)->ControlLink();
    // A chart has one linked interface, which is shared while it lives; a new one is made only
    // when there is no link.
    if (!control) control = ChartControl::Make(*slot, false);
    if (control) control->AddRef();
    return control;
}

cabi::ChartSeriesInterface* ChartServiceObject::NewValueSeries() {
    return Counted(ValueSeries::Make(kAutomaticColour, 1));
}

cabi::ChartSeriesInterface* ChartServiceObject::NewLabelSeries() { return Counted(LabelSeries::Make()); }

cabi::ChartSeriesInterface* ChartServiceObject::ValueSeriesFromBytes(const uint8_t* image, size_t length,
                                                                     const cabi::ChartSourceRecord* source, void*) {
    return image ? SeriesFromBytes(image, length, SpecOf(source), false) : nullptr;
}

cabi::ChartSeriesInterface* ChartServiceObject::LabelSeriesFromBytes(const uint8_t* image, size_t length,
                                                                     const cabi::ChartSourceRecord* source, void*) {
    return image ? SeriesFromBytes(image, length, SpecOf(source), true) : nullptr;
}

cabi::ChartService* ChartServiceProxyObject::ChartServiceOf(cabi::VMApplicationObject* object, const char16_t* key,
                                                            uint32_t reg) {
    void* component = object ? object->ComponentObject(kChartComponent, key) : nullptr;
    if (!component) return nullptr;
    // A nonzero reg also stores the application object in the manager's host.
    if (reg) ManagerOf(component)->Host().SetApplicationObject(object);
    return ServiceOf(component);
}

cabi::ChartService* ChartServiceProxyObject::ServiceOf(void* componentObject) {
    if (!componentObject) return nullptr;
    ChartServiceObject* service = ManagerOf(componentObject)->Service();
    // The manager keeps its own reference, so the caller gets a further one to release.
    if (service) service->AddRef();
    return service;
}

}  // namespace chart
