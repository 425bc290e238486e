/*
 * Lets the window engine work on one chart through an interface that may outlive it, so methods
 * that need the chart test chart_ first and answer 0 or null without it. Setters write to the
 * chart's pending settings and then mark the chart changed; getters read the pending settings too.
 * Records pass through HandOut and TakeIn, which check the size word at their start. Series
 * indexes count from 0 here, while the collection's SetSource and RemoveSeries take numbers from
 * 1.
 */
#include "chart/control/chart_control.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "chart/component/chart_host.h"
#include "chart/component/chart_manager.h"
#include "chart/object/chart_object.h"
#include "frame/text/collation_settings.h"

namespace chart {
namespace {

// FindZone's answer when the point lies in no zone.
constexpr int32_t kNoZone = 6;
constexpr int32_t kHighestType = 22;
constexpr int32_t kMostPointSize = 20;

// The record's size word, 0 for a null record.
uint32_t SizeWord(const void* record) {
    if (!record) return 0;
    uint32_t size;
    std::memcpy(&size, record, sizeof size);
    return size;
}

// Hands out the pending record when the caller's size word fits it.
template <typename Record>
uint32_t HandOut(Record& pending, void** record) {
    // Nothing is copied: the caller's pointer is turned to the chart's own pending record and
    // holds only while the chart lives. A size word above the record's size is refused, since the
    // caller would expect fields that are not there.
    if (!record || !*record || SizeWord(*record) > sizeof(Record)) return 0;
    *record = &pending;
    return 1;
}

// Copies the bytes the caller's size word covers after the size word
// itself; the rest of the pending record stays.
template <typename Record>
uint32_t TakeIn(Record& pending, const void* record) {
    const uint32_t size = SizeWord(record);
    // A null record also has size 0, so it needs its own test. A size of 12 copies bytes 4 to 11;
    // a size of 4 or less copies nothing and still succeeds.
    if (!record || size > sizeof(Record)) return 0;
    if (size > sizeof(uint32_t))
        std::memcpy(reinterpret_cast<unsigned char*>(&pending) + sizeof(uint32_t),
                    static_cast<const unsigned char*>(record) + sizeof(uint32_t), size - sizeof(uint32_t));
    return 1;
}

// Null for a null pointer and for an interface that is not one of this component's series.
Series* OwnSeries(cabi::ChartSeriesInterface* series) { return dynamic_cast<Series*>(series); }

}  // namespace

// The key is left untouched when the answer is false.
bool ReadControlKey(void* control, std::u16string& key) {
    const char16_t* text = control ? static_cast<cabi::ChartControlObject*>(control)->PersistenceKey() : nullptr;
    if (!text) return false;
    key = text;
    return true;
}

// The new interface has a count of 0, so the caller adds the first reference before handing it
// out. The chart's control link now names this interface in place of any earlier one.
ChartControl* ChartControl::Make(ChartObject* chart, bool ownsChart) {
    auto* control = new (std::nothrow) ChartControl(chart, ownsChart);
    if (control && chart) chart->SetControlLink(control);
    return control;
}

// The chart's link goes with the last reference, so that no chart keeps a
// link to a freed interface.
uint32_t ChartControl::Release() {
    // Returns the references left, whereas AddRef returns the count before its increment. An
    // interface whose count is still 0 is deleted by its first Release.
    if (refCount_ && --refCount_) return refCount_;
    if (chart_ && chart_->ControlLink() == this) chart_->SetControlLink(nullptr);
    delete this;
    return 0;
}

// The interface lets go of the chart too: a chart it no longer links
// back to would not tell it when it goes.
void ChartControl::DetachChart() {
    if (!chart_) return;
    // The link is cleared only if it names this interface; another one may have taken it over
    // since.
    if (chart_->ControlLink() == this) chart_->SetControlLink(nullptr);
    chart_ = nullptr;
}

const char16_t* ChartControl::Name() { return chart_ ? chart_->Name().c_str() : nullptr; }

uint32_t ChartControl::SetDestinationControl(cabi::ChartControlObject* control) {
    if (!chart_) return 0;
    chart_->SetControlDestination(control);
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::ClearDestination(uint32_t apply) {
    if (!chart_) return 0;
    const ControlReference current = chart_->Current().control;
    const ControlReference pending = chart_->Pending().control;
    ChartObject::ResetDestination(chart_->Pending());
    // Without apply only the pending destination is reset. With it, the current destination is
    // released first, and then the pending settings take over.
    if (apply) {
        chart_->ReleaseDestination();
        chart_->Current().TakeOver(chart_->Pending());
    }
    return 1;
}

// The chart is drawn only if the manager's table holds this very chart under its name; one that is
// unlisted, or whose name leads to another chart, is refused. The context is set before that test
// and stays set after a refusal. Persisted parameters are loaded last, so that the drawing uses
// them.
uint32_t ChartControl::Draw(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived) {
    if (!SetContext(window, derived)) return 0;
    ChartManager* manager = chart_->Host() ? chart_->Host()->Manager() : nullptr;
    ChartObject** slot = manager ? manager->Charts().Find(chart_->Name().c_str()) : nullptr;
    if (!slot || *slot != chart_) return 0;
    chart_->LoadPersistedParameters();
    return DrawChart(*slot, false, true);
}

uint32_t ChartControl::SetContext(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived) {
    if (!chart_) return 0;
    chart_->SetContext(window, derived);
    return 1;
}

uintptr_t ChartControl::GetTag() { return chart_ ? chart_->Tag() : 0; }

void ChartControl::SetTag(uintptr_t tag) {
    if (chart_) chart_->SetTag(tag);
}

// Zones are half-open: a point on a right or bottom edge is the next
// pixel's.
int32_t ChartControl::FindZone(POINT point, RECT* rectangle, int32_t index) {
    if (!chart_) return kNoZone;
    // Index -1 asks for the zone under the point, and the first match wins where zones overlap. A
    // zone from left 10 to right 20 takes x from 10 to 19. Any other index skips the search and
    // comes back as it was given, with that zone's rectangle.
    if (index == -1) {
        index = kNoZone;
        for (int32_t i = 0; i < int32_t(kZoneCount); ++i) {
            const RECT& zone = chart_->Zone(uint32_t(i));
            if (point.x >= zone.left && point.x < zone.right && point.y >= zone.top && point.y < zone.bottom) {
                index = i;
                break;
            }
        }
    }
    if (!rectangle) return index;
    // An index outside the zones, such as one passed in by the caller, gives an empty rectangle.
    if (index >= 0 && index < int32_t(kZoneCount)) *rectangle = chart_->Zone(uint32_t(index));
    else *rectangle = RECT{0, 0, 0, 0};
    return index;
}

const char16_t* ChartControl::GetText(int32_t index) {
    if (!chart_ || index < 0 || index >= int32_t(kTextCount)) return nullptr;
    // Points into the pending string, so it holds only until that text is next set or the chart
    // goes.
    return chart_->Pending().texts[index].c_str();
}

uint32_t ChartControl::SetText(int32_t index, const char16_t* text) {
    if (!chart_ || index < 0 || index >= int32_t(kTextCount)) return 0;
    // Null clears the text, as a string cannot be assigned from a null pointer.
    chart_->Pending().texts[index] = text ? text : u"";
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::GetFontRecord(int32_t index, void** record) {
    if (!chart_ || index < 0 || index >= int32_t(kFontCount)) return 0;
    return HandOut(chart_->Pending().fonts[index], record);
}

uint32_t ChartControl::SetFontRecord(int32_t index, const void* record) {
    if (!chart_ || index < 0 || index >= int32_t(kFontCount)) return 0;
    ChartFont& font = chart_->Pending().fonts[index];
    if (!TakeIn(font, record)) return 0;
    // The character set is the current collation's, whatever the record carried.
    font.font.lfCharSet = BYTE(frame::nGetCharset());
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::GetAxisSettings(void** record) {
    return chart_ ? HandOut(chart_->Pending().axis, record) : 0;
}

uint32_t ChartControl::SetAxisSettings(const void* record) {
    if (!chart_ || !TakeIn(chart_->Pending().axis, record)) return 0;
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::GetChartParameters(void** record) {
    return chart_ ? HandOut(chart_->Pending().parameters, record) : 0;
}

// A type outside the codes is refused; the depth is kept as its absolute
// value and the point size within its range, as the setters keep them.
uint32_t ChartControl::SetChartParameters(const void* record) {
    if (!chart_) return 0;
    // Works on a copy, so a refused record leaves the pending parameters as they were. Fields
    // beyond the caller's size word keep their pending values and pass through the same checks.
    ChartParameters parameters = chart_->Pending().parameters;
    if (!TakeIn(parameters, record) || parameters.type < 0 || parameters.type > kHighestType) return 0;
    // INT32_MIN has no positive counterpart, so it becomes INT32_MAX instead of overflowing in
    // abs; -5 becomes 5.
    parameters.depth = parameters.depth == INT32_MIN ? INT32_MAX : std::abs(parameters.depth);
    // A point size of -3 becomes 0 and one of 25 becomes 20; neither makes the call fail.
    if (parameters.scatterPointSize < 0) parameters.scatterPointSize = 0;
    if (parameters.scatterPointSize > kMostPointSize) parameters.scatterPointSize = kMostPointSize;
    chart_->Pending().parameters = parameters;
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::GetExtraSettings(void** record) {
    return chart_ ? HandOut(chart_->Pending().extra, record) : 0;
}

uint32_t ChartControl::SetExtraSettings(const void* record) {
    if (!chart_ || !TakeIn(chart_->Pending().extra, record)) return 0;
    chart_->MarkChanged();
    return 1;
}

cabi::ChartSeriesInterface* ChartControl::SeriesAt(int32_t index) {
    ValueSeries* series = chart_ ? chart_->Series().SeriesAt(index) : nullptr;
    // The caller receives its own reference and has to release it.
    if (series) series->AddRef();
    return series;
}

int32_t ChartControl::SeriesCount() { return chart_ ? chart_->Series().Count() : 0; }

cabi::ChartSeriesInterface* ChartControl::CreateSeries(int32_t index, const cabi::ChartSourceRecord* record) {
    // Only an index at or past the present count is accepted, so an existing series is not
    // replaced here: with 3 series, index 2 is refused and index 3 becomes series number 4.
    if (!chart_ || !record || record->size > sizeof *record || index < chart_->Series().Count() ||
        index >= kMaxSeriesNumber)
        return nullptr;
    SourceSpec spec;
    spec.kind = record->kind;
    spec.chart = chart_;
    for (int i = 0; i < 3; ++i) spec.texts[i] = record->texts[i];
    // Without a host, lookup is turned off, just as when the host's flag is set.
    spec.noLookup = !chart_->Host() || chart_->Host()->Flag() != 0;
    uint32_t error = kNoError;
    // Success needs both a true answer and no error code, since the error is reported separately.
    if (!chart_->Series().SetSource(index + 1, spec, &error) || error != kNoError) return nullptr;
    chart_->MarkChanged();
    return SeriesAt(index);
}

uint32_t ChartControl::ReplaceSeries(int32_t index, cabi::ChartSeriesInterface* series) {
    if (!chart_ || index < 0 || index >= kMaxSeriesNumber) return 0;
    ValueSeries* value = nullptr;
    // Null is passed on to the collection as an empty value, but a series that is not a
    // ValueSeries, such as a label series, is refused.
    if (series && !(value = dynamic_cast<ValueSeries*>(OwnSeries(series)))) return 0;
    chart_->Series().PutSeriesAt(index, value);
    // The bounds come after the exchange, so that they reflect the series now in place.
    chart_->Series().RecomputeBounds();
    chart_->MarkChanged();
    return 1;
}

uint32_t ChartControl::RemoveSeries(cabi::ChartSeriesInterface* series) {
    if (!chart_ || !series) return 0;
    SeriesCollection& collection = chart_->Series();
    for (int32_t i = 0; i < collection.Count(); ++i) {
        // Both sides are compared as the same interface type, because a series' address may differ
        // between its bases.
        if (static_cast<cabi::ChartSeriesInterface*>(collection.SeriesAt(i)) != series) continue;
        // The loop ends at the first match; going on would use indexes that the removal has
        // shifted.
        collection.RemoveSeries(i + 1);
        chart_->MarkChanged();
        return 1;
    }
    return 0;
}

uint32_t ChartControl::RemoveSeriesAt(int32_t index) {
    if (!chart_ || index < 0 || index >= chart_->Series().Count()) return 0;
    chart_->Series().RemoveSeries(index + 1);
    chart_->MarkChanged();
    return 1;
}

// Removes series number 1 until none is left, which relies on each removal lowering the count.
uint32_t ChartControl::RemoveAllSeries() {
    if (!chart_) return 0;
    while (chart_->Series().Count() > 0) chart_->Series().RemoveSeries(1);
    chart_->MarkChanged();
    return 1;
}

int32_t ChartControl::ClassTypeOf(int32_t type) { return SceneTypeOnce(type); }

uint32_t ChartControl::GetLabelFlags(uint32_t* flags, uint32_t count) {
    // The count must match exactly, because the whole array is copied whatever the caller asked
    // for.
    if (!chart_ || !flags || count != kLabelFlagCount) return 0;
    std::memcpy(flags, chart_->Pending().labelFlags, sizeof chart_->Pending().labelFlags);
    return 1;
}

uint32_t ChartControl::SetLabelFlags(const uint32_t* flags, uint32_t count) {
    if (!chart_ || !flags || count != kLabelFlagCount) return 0;
    std::memcpy(chart_->Pending().labelFlags, flags, sizeof chart_->Pending().labelFlags);
    chart_->MarkChanged();
    return 1;
}

cabi::ChartSeriesInterface* ChartControl::GetLabelSeries() {
    LabelSeries* labels = chart_ ? chart_->Series().Labels() : nullptr;
    if (labels) labels->AddRef();
    return labels;
}

uint32_t ChartControl::ReplaceLabelSeries(cabi::ChartSeriesInterface* series) {
    // A null series also fails the cast, so unlike ReplaceSeries this method cannot be used to
    // clear the entry.
    auto* labels = dynamic_cast<LabelSeries*>(OwnSeries(series));
    if (!chart_ || !labels) return 0;
    chart_->Series().SetLabelSeries(labels);
    chart_->MarkChanged();
    return 1;
}

}  // namespace chart
