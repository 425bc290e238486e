// The element interface of a value series: its properties through the
// VM's value sinks and sources, and its values by category.
#include <string>

#include "chart/messages/chart_errors.h"
#include "chart/series/value_series.h"

namespace chart {
namespace {

// The order is the contract with callers, who pass these numbers as a plain index starting at 0; a
// new property belongs at the end. The last four can be read but have no case in SetProperty, so
// setting them fails as an unknown property.
enum SeriesProperty : int32_t {
    kColourProperty,
    kLegendProperty,
    kThicknessProperty,
    kAutoRefreshProperty,
    kMinimumProperty,
    kMaximumProperty,
    kSourceProperty,
    kSourceDescriptionProperty,
};

uint32_t NoSuchProperty(uint32_t* error) {
    if (error) *error = kNoSuchProperty;
    return 0;
}

}  // namespace

// Answers whatever the sink answers. A null sink gives 0 and leaves `error` alone; only an unknown
// index sets it here.
uint32_t ValueSeries::GetProperty(int32_t index, cabi::ChartValueSink* sink, uint32_t* error) {
    if (!sink) return 0;
    switch (index) {
        case kColourProperty: return sink->PutInteger(int32_t(colour_));
        case kLegendProperty: return sink->PutText(legend_.c_str());
        case kThicknessProperty: return sink->PutInteger(thickness_);
        case kAutoRefreshProperty: return sink->PutBoolean(Series::GetAutoRefresh());
        // kNoMinimum marks an unset bound and is reported as 0, so a reader cannot tell it from a
        // minimum really set to 0. The maximum works alike.
        case kMinimumProperty: return sink->PutReal(bounds_.minimum == kNoMinimum ? 0 : bounds_.minimum);
        case kMaximumProperty: return sink->PutReal(bounds_.maximum == kNoMaximum ? 0 : bounds_.maximum);
        case kSourceProperty: return sink->PutInteger(Source() ? Source()->Kind() : kProgrammingSource);
        case kSourceDescriptionProperty: {
            std::u16string text = SourceText(0);
            // For an item source the two texts are file and item: "orders" and "total" read as
            // "orders.total".
            if (SourceKind() == kItemSource) text += u"." + std::u16string(SourceText(1));
            return sink->PutText(text.c_str());
        }
        default: return NoSuchProperty(error);
    }
}

// Each value is read into a local first, so a failed read leaves the property as it was, with
// `error` handed to the source to fill.
uint32_t ValueSeries::SetProperty(int32_t index, cabi::ChartValueSource* source, uint32_t* error) {
    if (!source) return 0;
    switch (index) {
        case kColourProperty: {
            uint32_t colour = 0;
            if (!source->ReadUnsigned(&colour, error)) return 0;
            colour_ = colour;
            return 1;
        }
        case kLegendProperty: {
            const char16_t* text = nullptr;
            if (!source->ReadText(&text, error)) return 0;
            SetLegend(text);
            return 1;
        }
        case kThicknessProperty: {
            int32_t thickness = 0;
            if (!source->ReadInteger(&thickness, error)) return 0;
            thickness_ = thickness;
            return 1;
        }
        case kAutoRefreshProperty: {
            uint32_t on = 0;
            if (!source->ReadBoolean(&on, error)) return 0;
            Series::SetAutoRefresh(on);
            return 1;
        }
        default: return NoSuchProperty(error);
    }
}

uint32_t ValueSeries::GetValueAt(int32_t category, double* value) {
    if (value) *value = GetValueAt(category);
    return 1;
}

uint32_t ValueSeries::SetValueAt(int32_t category, double value, uint32_t* error) {
    if (SetValue(category, value)) return 1;
    // Whatever makes SetValue refuse, the caller sees this one code.
    if (error) *error = kCapacityExceeded;
    return 0;
}

}  // namespace chart
