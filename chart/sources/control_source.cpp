/*
 * Fills a series from the rows of a list control or of a table's column. Binding checks that the
 * control exists and keeps only its name. A refresh finds the control again, and for a table
 * column the table too, and passes both to ReadRows, which takes the row count from the table and
 * the cells from the control's row elements. References taken during a bind or refresh are given
 * back before it returns.
 */
#include "chart/sources/control_source.h"

#include "chart/component/chart_host.h"
#include "chart/messages/chart_errors.h"
#include "chart/object/chart_object.h"
#include "frame/component/execution_link.h"
#include "values/value.h"

namespace chart {
namespace {

constexpr uint32_t kUntypedRows = 7;
constexpr uint32_t kDateFormat = 24;
constexpr uint32_t kTimeFormat = 25;
constexpr uint16_t kNullFlags = 0x100 | 0x400;

bool HasLink(const ChartObject* chart) { return chart && chart->Host() && chart->Host()->Link(); }

// The VM's link values that leave the control unchecked at binding.
bool SkipsControlLookup() { return frame::VMSetting(5) == 30 && frame::VMSetting(4) < 2; }

// False both when the property cannot be read and when its value does not convert to an integer.
bool ReadInteger(cabi::ElementPropertyReader& reader, uint32_t element, uint32_t property, int32_t* out) {
    CXValue cell;
    return reader.ReadProperty(element, property, &cell, nullptr) && CXValue::nGetInt32(&cell, out) == values::kStatusOk;
}

}  // namespace

uint32_t ControlSource::BindTexts(const SourceSpec& spec, uint32_t* error) {
    if (spec.noLookup) {
        if (!spec.texts[0]) return 0;
        name_ = spec.texts[0];
        return 1;
    }
    if (!HasLink(spec.chart)) {
        Fail(error, kInternalError);
        return 0;
    }
    // No name is a successful bind that leaves name_ as it was; a refresh with an empty name
    // answers 0.
    if (!spec.texts[0]) return 1;
    if (!SkipsControlLookup()) {
        // Looked up only to prove that it exists, so the reference goes back at once.
        cabi::ChartSourceControl* control = spec.chart->WindowObject()->FindControl(spec.texts[0]);
        if (!control) {
            Fail(error, kNoSuchControl);
            return 0;
        }
        control->Release();
    }
    // Set only after the checks, so a failed bind keeps the former name.
    name_ = spec.texts[0];
    return 1;
}

uint32_t ControlSource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    if (!SeriesSource::Refresh(chart, seriesNumber)) return 0;
    if (!HasLink(chart) || name_.empty()) return 0;
    cabi::ChartWindowObject* window = chart->WindowObject();
    cabi::ChartSourceControl* control = window->FindControl(name_.c_str());
    if (!control) return 0;
    cabi::ChartSourceControl* table = nullptr;
    const size_t stop = name_.find(u'.');
    // For "orders.total" the full name finds the column control and "orders" the table. The cut is
    // at the first full stop.
    if (tableColumn_ && stop != std::u16string::npos) table = window->FindControl(name_.substr(0, stop).c_str());
    if (!table) {
        // Without a table the control stands in for it. The extra reference balances the two
        // releases below, which would otherwise release the control once too often.
        table = control;
        table->AddRef();
    }
    cabi::ElementPropertyReader* reader = window->PropertyReader();
    const HeldSettings settings(window);
    const uint32_t read = reader ? ReadRows(*control, *table, *reader, settings.Get()) : 0;
    if (reader) reader->Release();
    table->Release();
    control->Release();
    return read;
}

uint32_t ControlSource::ReadRows(cabi::ChartSourceControl& control, cabi::ChartSourceControl& table,
                                 cabi::ElementPropertyReader& reader, cabi::RegionalSettings* settings) {
    int32_t rows = 0;
    if (!ReadInteger(reader, table.Element(), cabi::kRowCount, &rows)) return 0;
    Owner()->Reserve(rows);
    // Kind 7 rows are never typed; otherwise the first row that tells its
    // type sets the format of all.
    bool typed = control.ControlKind() == kUntypedRows;
    uint32_t format = 0;
    for (int32_t row = 1; row <= rows; ++row) {
        const uint32_t element = control.RowElement(row);
        CXValue cell;
        const bool has = reader.ReadProperty(element, cabi::kRowValue, &cell, nullptr) != 0;
        int32_t type = 0;
        // The assignment inside the condition is meant: `typed` stays false until a row's type can
        // be read, and later rows skip the test. If row 1 has no type and row 2 is a date, row 1
        // is added with format 0 and row 2 onwards with 24.
        if (!typed && (typed = ReadInteger(reader, element, cabi::kRowType, &type)))
            format = type == cabi::kDateRow ? kDateFormat : type == cabi::kTimeRow ? kTimeFormat : 0;
        // A row that cannot be read or has an empty cell is passed on as null, not skipped.
        const bool isNull = !has || (cell.code & kNullFlags) != 0 || cell.Type() == 0;
        if (!Owner()->AddFormatted(&cell, isNull, format, settings)) break;
    }
    return 1;
}

}  // namespace chart
