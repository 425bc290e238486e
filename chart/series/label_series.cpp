/*
 * Stores category labels in a growing array and fills it from plain texts, cells or control
 * arrays. The Add methods all end in AddLabel, which picks the next category, and SetLabel, which
 * grows the array and widens the category range.
 */
#include "chart/series/label_series.h"

#include <new>

#include "chart/messages/chart_errors.h"
#include "chart/series/label_format.h"
#include "values/value.h"
#include "values/value_type.h"

namespace chart {

LabelSeries* LabelSeries::Make(const SourceSpec* spec, uint32_t* error) {
    return Finish(new (std::nothrow) LabelSeries(), spec, error);
}

uint32_t LabelSeries::SetLabel(int32_t category, const char16_t* text) {
    const int64_t position = ZigzagIndex(category);
    // Growing fills skipped positions with empty texts, which IsPresent reports as absent.
    if (!GrowToPosition(labels_, position, step_, std::u16string())) return 0;
    if (category < first_) first_ = category;
    if (category > last_) last_ = category;
    // Running out of memory while copying the text becomes the result 0, not an exception.
    try {
        labels_[size_t(position)] = text ? text : u"";
    } catch (const std::bad_alloc&) {
        return 0;
    }
    WidenStep(labels_, step_);
    return 1;
}

uint32_t LabelSeries::AddLabel(const char16_t* text) {
    // The first label goes to category 1; later ones follow the highest category, so after
    // SetLabel(5) the next is 6.
    if (labels_.empty()) return SetLabel(1, text);
    // Adding 1 to INT32_MAX would overflow.
    if (last_ == INT32_MAX) return 0;
    return SetLabel(last_ + 1, text);
}

// The pointer leads into the stored text, so it holds only until the labels change.
const char16_t* LabelSeries::GetLabel(int32_t category) const {
    const int64_t position = ZigzagIndex(category);
    return position < int64_t(labels_.size()) ? labels_[size_t(position)].c_str() : u"";
}

// Dates and times are shown with the display settings' masks.
uint32_t LabelSeries::AddFormatted(const CXValue* cell, bool isNull, uint32_t formatType,
                                   cabi::RegionalSettings* settings) {
    std::u16string text;
    if (!isNull && cell) {
        CXValue converted;
        const char16_t* out = nullptr;
        const uint8_t type = cell->Type();
        // The cell's own type decides how the text is read; formatType alone decides the mask.
        if (type == 24 || type == 25) {
            // A date or a time keeps its storage text for the mask.
            if (cell->type->GetText(cell, &out) == values::kStatusOk && out) text = FormatByType(out, formatType, settings);
        } else if (CXValue::CopyTo(cell, &converted) < 100 && CXValue::ConvertTo(&converted, 18) < 100 &&
                   CXValue::nGetString(&converted, &out) == values::kStatusOk && out) {
            text = FormatByType(out, formatType, settings);
        }
    }
    // A null or unreadable cell still adds an empty label, so the following labels keep their
    // categories.
    return AddLabel(text.c_str());
}

uint32_t LabelSeries::AddFromObject(cabi::ChartSourceArray* array, const cabi::ArrayAccess* access, CXError* error,
                                    uint32_t formatType, cabi::RegionalSettings* settings) {
    const char16_t* text = nullptr;
    if (!array || !array->ReadText(&text, access, error) || !text) text = u"";
    return AddLabel(FormatByType(text, formatType, settings).c_str());
}

void LabelSeries::Reserve(int32_t n) { ReserveEntries(labels_, step_, n); }

void LabelSeries::Clear() {
    Series::Clear();
    labels_.clear();
    // Back to the initial growth step, since adding may have widened it.
    step_ = 10;
}

}  // namespace chart
