/*
 * Keeps a chart's value series in numbered slots beside its one label series, and passes calls by
 * series number on to them. Setters such as SetSeriesColour go through GetSeries, which lengthens
 * the slot list and makes the series on demand, while the getters test HasSeries and fall back to
 * a default without making anything. Stores widen the shared bounds at once; folding cannot narrow
 * them, so removing a series and Refresh start from empty bounds and fold the series again. A
 * series gains one reference on entering a slot and loses it on leaving.
 */
#include "chart/series/series_collection.h"

#include <new>

#include "chart/messages/chart_errors.h"
#include "chart/sources/item_source.h"

namespace chart {
namespace {

constexpr uint32_t kPalette[12] = {0x00808000, 0x00FF9999, 0x00663399, 0x0035ABFD, 0x0000CC00, 0x008080FF,
                                   0x00CC6600, 0x00FFCCCC, 0x000000FF, 0x0000FFFF, 0x00800080, 0x00FF0000};
constexpr uint32_t kAutomaticColour = 0xFFFFFFFF;
constexpr int32_t kLabelSeriesNumber = -1;

}  // namespace

// The remainder wraps numbers round the table: 1 takes entry 1, 12 takes entry 0 and 13 entry 1
// again. A negative number has a negative remainder in C++, so 12 is added: -1 takes entry 11.
uint32_t PaletteColour(int32_t seriesNumber) {
    const int32_t index = seriesNumber % 12;
    return kPalette[index < 0 ? index + 12 : index];
}

SeriesCollection::SeriesCollection() {
    labels_ = LabelSeries::Make();
    // A new series starts with a count of 0; this is the reference that the destructor or
    // SetLabelSeries gives back.
    if (labels_) labels_->AddRef();
}

SeriesCollection::~SeriesCollection() {
    ClearSeries();
    if (labels_) labels_->Release();
}

void SeriesCollection::ResetBounds() {
    bounds_ = SeriesBounds();
    defaultThickness_ = 0;
}

bool SeriesCollection::Lengthen(int32_t slots) {
    if (slots > kMaxSeriesNumber) return false;
    // A longer list is left as it is, so a small number never drops series. When resize throws,
    // the list is unchanged.
    if (int32_t(slots_.size()) >= slots) return true;
    try {
        slots_.resize(size_t(slots), nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

ValueSeries* SeriesCollection::GetSeries(int32_t n, bool create) {
    if (n < 1 || !Lengthen(n)) return nullptr;
    // A reference into the list, so the assignment below fills the slot itself. If Make fails the
    // slot stays null and a later call tries again.
    ValueSeries*& slot = slots_[size_t(n - 1)];
    if (slot || !create) return slot;
    slot = ValueSeries::Make(PaletteColour(n), defaultThickness_);
    if (slot) slot->AddRef();
    return slot;
}

void SeriesCollection::RemoveSeries(int32_t n) {
    if (n < 1 || n > Count()) return;
    ValueSeries* series = slots_[size_t(n - 1)];
    // Erasing moves the later series down one number: with 1, 2 and 3 stored, removing 2 makes the
    // old 3 the new 2. An empty slot is erased too, but it had no share in the bounds.
    slots_.erase(slots_.begin() + (n - 1));
    if (!series) return;
    series->Release();
    RecomputeBounds();
}

void SeriesCollection::FoldSeries(const ValueSeries& series) { bounds_.Fold(series.Bounds()); }

void SeriesCollection::RecomputeBounds() {
    ResetBounds();
    for (ValueSeries* series : slots_)
        if (series) FoldSeries(*series);
}

uint32_t SeriesCollection::SetValue(int32_t n, int32_t category, double value) {
    ValueSeries* series = GetSeries(n, true);
    if (!series || !series->SetValue(category, value)) return 0;
    bounds_.FoldCategory(category);
    bounds_.FoldValue(value);
    return 1;
}

uint32_t SeriesCollection::AddValue(int32_t n, double value) {
    ValueSeries* series = GetSeries(n, true);
    if (!series || !series->AddValue(value)) return 0;
    // The series picks the category itself, so its first and last are folded instead; after an
    // append the last one is the new category.
    bounds_.FoldCategory(series->FirstCategory());
    bounds_.FoldCategory(series->LastCategory());
    bounds_.FoldValue(value);
    return 1;
}

uint32_t SeriesCollection::IncrementValue(int32_t n, int32_t category, double increment) {
    double current = 0;
    // An absent or missing value counts as 0: incrementing it by 5 stores 5, and a further 2
    // stores 7.
    if (!GetValue(n, category, &current)) current = 0;
    return SetValue(n, category, current + increment);
}

uint32_t SeriesCollection::GetValue(int32_t n, int32_t category, double* value) {
    ValueSeries* series = HasSeries(n) ? slots_[size_t(n - 1)] : nullptr;
    return series ? series->GetValue(category, value) : 0;
}

uint32_t SeriesCollection::SetSeriesColour(int32_t n, uint32_t colour) {
    ValueSeries* series = GetSeries(n, true);
    if (!series) return 0;
    series->SetColour(colour);
    return 1;
}

uint32_t SeriesCollection::GetSeriesColour(int32_t n) {
    // A series holding the automatic marker answers with the palette colour of its present number,
    // as does a number without a series.
    if (HasSeries(n) && slots_[size_t(n - 1)]->GetColour() != kAutomaticColour)
        return slots_[size_t(n - 1)]->GetColour();
    return PaletteColour(n);
}

uint32_t SeriesCollection::SetSeriesThickness(int32_t n, int32_t thickness) {
    if (n != 0) {
        ValueSeries* series = GetSeries(n, true);
        if (!series) return 0;
        series->SetThickness(thickness);
        return 1;
    }
    // The default is set before the loop because GetSeries makes a series in each empty slot it
    // meets and gives it this thickness.
    defaultThickness_ = thickness;
    for (int32_t i = 1; i <= Count(); ++i) {
        ValueSeries* series = GetSeries(i, true);
        if (!series) return 0;
        series->SetThickness(thickness);
    }
    return 1;
}

int32_t SeriesCollection::GetSeriesThickness(int32_t n) {
    return HasSeries(n) ? slots_[size_t(n - 1)]->GetThickness() : defaultThickness_;
}

uint32_t SeriesCollection::SetAutoRefresh(int32_t n, bool on) {
    if (n == kLabelSeriesNumber) {
        if (!labels_) return 0;
        labels_->Source()->SetAutoRefresh(on);
        return 1;
    }
    // Number 0 reaches the existing series only and fills no empty slots, unlike 0 in
    // SetSeriesThickness.
    if (n == 0) {
        for (ValueSeries* series : slots_)
            if (series) series->Source()->SetAutoRefresh(on);
        return 1;
    }
    ValueSeries* series = GetSeries(n, true);
    if (!series) return 0;
    series->Source()->SetAutoRefresh(on);
    return 1;
}

uint32_t SeriesCollection::GetAutoRefresh(int32_t n) {
    if (n == kLabelSeriesNumber) return labels_ && labels_->Source()->AutoRefresh();
    return HasSeries(n) && slots_[size_t(n - 1)]->Source()->AutoRefresh();
}

uint32_t SeriesCollection::SetSeriesLegend(int32_t n, const char16_t* text) {
    ValueSeries* series = GetSeries(n, true);
    if (!series) return 0;
    series->SetLegend(text);
    return 1;
}

const char16_t* SeriesCollection::GetSeriesLegend(int32_t n) {
    return HasSeries(n) ? slots_[size_t(n - 1)]->GetLegend() : u"";
}

bool SeriesCollection::HasSeries(int32_t n) const { return n >= 1 && n <= Count() && slots_[size_t(n - 1)]; }

uint32_t SeriesCollection::SetSource(int32_t n, const SourceSpec& spec, uint32_t* error) {
    if (n == kLabelSeriesNumber) {
        if (labels_) labels_->SetSource(spec, error);
        return 1;
    }
    if (n < 1 || !Lengthen(n)) return 0;
    // An existing series is rebound in place, and the result is 1 whatever the bind returns.
    if (ValueSeries* series = slots_[size_t(n - 1)]) {
        series->SetSource(spec, error);
        return 1;
    }
    uint32_t made = kNoError;
    ValueSeries* series = ValueSeries::Make(PaletteColour(n), defaultThickness_, &spec, &made);
    if (error) *error = made;
    if (!series) return 0;
    if (made != kNoError) {
        // This function has taken no reference yet, so the series is deleted directly and the slot
        // stays null.
        delete series;
        return 0;
    }
    series->AddRef();
    slots_[size_t(n - 1)] = series;
    return 1;
}

void SeriesCollection::SetLabelSeries(LabelSeries* series) {
    // Adding before releasing keeps the object alive when the series passed in is the one already
    // held and this is its last reference.
    if (series) series->AddRef();
    if (labels_) labels_->Release();
    labels_ = series;
}

ValueSeries* SeriesCollection::SeriesAt(int32_t i) const { return i >= 0 && i < Count() ? slots_[size_t(i)] : nullptr; }

void SeriesCollection::PutSeriesAt(int32_t i, ValueSeries* series) {
    if (i < 0 || !Lengthen(i + 1)) return;
    // The same order as in SetLabelSeries, for the same reason. A null series empties the slot.
    if (series) series->AddRef();
    if (slots_[size_t(i)]) slots_[size_t(i)]->Release();
    slots_[size_t(i)] = series;
}

void SeriesCollection::ClearSeries() {
    for (ValueSeries* series : slots_)
        if (series) series->Release();
    slots_.clear();
    ResetBounds();
}

void SeriesCollection::TakeOver(SeriesCollection& other) {
    ClearSeries();
    // Copied after ClearSeries, which sets the default to 0. The value series end up shared, each
    // collection holding its own reference, while the label series are swapped and need no count
    // changes.
    defaultThickness_ = other.defaultThickness_;
    for (int32_t i = 0; i < other.Count(); ++i) PutSeriesAt(i, other.slots_[size_t(i)]);
    std::swap(labels_, other.labels_);
}

uint32_t SeriesCollection::Refresh(ChartObject* chart) {
    ResetBounds();
    // Marking comes first, so that the item pass and the loop below find the auto-refresh sources
    // due.
    for (ValueSeries* series : slots_)
        if (series && series->Source()->AutoRefresh()) series->Source()->SetDue(true);
    if (labels_ && labels_->Source()->AutoRefresh()) labels_->Source()->SetDue(true);
    // Item sources sharing a data file read it in one pass; those left
    // out stay due for the loop below.
    RefreshItemSources(chart, *this);
    uint32_t all = 1;
    for (int32_t i = 0; i < Count(); ++i) {
        ValueSeries* series = slots_[size_t(i)];
        if (!series) continue;
        // A result of 0 makes the total 0 but does not stop the loop, so later series are still
        // read. The fold comes after the refresh to take in new values, and covers series that
        // were not due.
        if (series->Source()->Due()) all &= series->Source()->Refresh(chart, i + 1);
        FoldSeries(*series);
    }
    if (labels_ && labels_->Source()->Due()) all &= labels_->Source()->Refresh(chart, kLabelSeriesNumber);
    return all;
}

}  // namespace chart
