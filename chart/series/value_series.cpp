/*
 * Stores a series' reals in one array that grows on demand, with SetValue as the single point of
 * storage. AddValue picks the category after the last one, and the AddFrom methods turn their
 * input into a real or the missing marker before calling it, so unreadable input still takes up a
 * category and later values keep their places.
 */
#include "chart/series/value_series.h"

#include <new>

#include "chart/messages/chart_errors.h"
#include "platform/text/number_text.h"
#include "values/value.h"

namespace chart {

ValueSeries* ValueSeries::Make(uint32_t colour, int32_t thickness, const SourceSpec* spec, uint32_t* error) {
    return Finish(new (std::nothrow) ValueSeries(colour, thickness), spec, error);
}

uint32_t ValueSeries::SetValue(int32_t category, double value) {
    const int64_t position = ZigzagIndex(category);
    // Category 3 goes to position 6 and -2 to position 3; positions skipped on the way are filled
    // with the missing marker.
    if (!GrowToPosition(values_, position, step_, MissingValue())) return 0;
    double& entry = values_[size_t(position)];
    // A present entry already lies within first and last, so only a missing one can move them.
    // They move even when the new value is itself missing.
    if (IsMissing(entry)) {
        if (category < first_) first_ = category;
        if (category > last_) last_ = category;
    }
    entry = value;
    bounds_.FoldValue(value);
    bounds_.first = first_;
    bounds_.last = last_;
    WidenStep(values_, step_);
    return 1;
}

uint32_t ValueSeries::AddValue(double value) {
    // The first append goes to category 1, not 0.
    if (values_.empty()) return SetValue(1, value);
    // Adding 1 to the greatest category would overflow.
    if (last_ == INT32_MAX) return 0;
    return SetValue(last_ + 1, value);
}

uint32_t ValueSeries::GetValue(int32_t category, double* value, uint32_t* missing) const {
    const int64_t position = ZigzagIndex(category);
    const bool inside = position < int64_t(values_.size());
    if (missing) *missing = 0;
    if (!inside) return 0;
    const double entry = values_[size_t(position)];
    if (IsMissing(entry)) {
        if (missing) *missing = 1;
        return 0;
    }
    if (value) *value = entry;
    return 1;
}

double ValueSeries::GetValueAt(int32_t category) const {
    const int64_t position = ZigzagIndex(category);
    return position < int64_t(values_.size()) ? values_[size_t(position)] : 0.0;
}

bool ValueSeries::IsPresent(int32_t category) const { return GetValue(category, nullptr); }

uint32_t ValueSeries::AddFromText(const char16_t* text) {
    double value = MissingValue();
    if (text && *text) {
        char16_t* end = nullptr;
        const double read = CLocaleWcstod(text, &end);
        // The number must reach the end of the text: "12" is stored as 12, "12x" as missing.
        if (end && !*end) value = read;
    }
    return AddValue(value);
}

uint32_t ValueSeries::AddFromValue(const CXValue* cell, bool isNull) {
    double value = MissingValue();
    if (!isNull && cell) {
        CXValue real;
        double read = 0;
        // The conversion works on a copy, so the caller's cell keeps its type.
        if (CXValue::CopyTo(cell, &real) < 100 && CXValue::ConvertTo(&real, 12) < 100 &&
            CXValue::nGetDouble(&real, &read) == values::kStatusOk)
            value = read;
    }
    return AddValue(value);
}

uint32_t ValueSeries::AddFromObject(cabi::ChartSourceArray* array, const cabi::ArrayAccess* access, CXError* error,
                                    uint32_t, cabi::RegionalSettings*) {
    double value = MissingValue();
    double read = 0;
    if (array && array->ReadReal(&read, access, error)) value = read;
    return AddValue(value);
}

void ValueSeries::Reserve(int32_t n) { ReserveEntries(values_, step_, n); }

void ValueSeries::ResetValues() {
    values_.clear();
    // Back to the initial step, so a cleared series does not keep the wide growth of its earlier
    // size.
    step_ = 10;
    bounds_ = SeriesBounds();
}

void ValueSeries::Clear() {
    Series::Clear();
    ResetValues();
}

}  // namespace chart
