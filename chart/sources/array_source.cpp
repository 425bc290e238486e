/*
 * Fills a series from a script array found by name. Binding looks the array up and lets its kind
 * decide whether the second text is a member name or a column number counted from 1. A refresh
 * looks the array up again, since no reference is kept in between, and asks its kind anew: an
 * object array needs member_, a two-dimension array needs column_, and when the needed one is
 * missing the series stays empty. column_ counts from 0, with -1 for none.
 */
#include "chart/sources/array_source.h"

#include "chart/messages/chart_errors.h"
#include "chart/object/chart_object.h"

namespace chart {
namespace {


// The text's leading decimal digits as a number (0 for none), saturated.
int64_t LeadingNumber(const char16_t* text) {
    int64_t number = 0;
    for (; text && *text >= u'0' && *text <= u'9'; ++text) {
        number = number * 10 + (*text - u'0');
        // Tested after each digit, so the number never exceeds INT32_MAX before the next
        // multiplication and cannot overflow 64 bits. "12ab" gives 12.
        if (number > INT32_MAX) return INT32_MAX;
    }
    return number;
}

}  // namespace

const char16_t* ArraySource::Text(int index) const {
    if (index == 0) return name_.c_str();
    return index == 1 ? member_.c_str() : nullptr;
}

void ArraySource::SetTexts(const char16_t* const texts[3]) {
    name_ = texts[0] ? texts[0] : u"";
    member_ = texts[1] ? texts[1] : u"";
}

uint32_t ArraySource::BindTexts(const SourceSpec& spec, uint32_t* error) {
    if (!spec.texts[0]) {
        Fail(error, kInternalError);
        return 0;
    }
    // Stored before the lookup, so the name is kept even when the array is not found.
    name_ = spec.texts[0];
    if (spec.noLookup) {
        if (spec.texts[1]) member_ = spec.texts[1];
        return 1;
    }
    cabi::ChartSourceArray* array = spec.chart->WindowObject()->FindArray(name_.c_str(), 0, 0);
    if (!array) {
        // Without the array its kind is unknown, so the form of the second text decides: "3" is
        // kept as column 2, "price" or "0" as a member name. The bind still fails.
        const int64_t number = LeadingNumber(spec.texts[1]);
        if (number >= 1) column_ = int32_t(number - 1);
        else member_ = spec.texts[1] ? spec.texts[1] : u"";
        Fail(error, kBadArrayKind);
        return 0;
    }
    const uint32_t bound = BindKind(*array, spec.texts[1], error);
    array->Release();
    return bound;
}

uint32_t ArraySource::BindKind(cabi::ChartSourceArray& array, const char16_t* second, uint32_t* error) {
    switch (array.Kind()) {
        case cabi::kSimpleArray: return 1;
        case cabi::kObjectArray:
            // A check answer of 0 means the member or column is accepted.
            if (!second || array.MemberCheck(second, 0, 0) != 0) {
                Fail(error, kNoSuchMember);
                return 0;
            }
            member_ = second;
            return 1;
        case cabi::kTwoDimensionArray:
            // No second text means the first column. "1" gives 0, while "0" or "abc" gives -1 and
            // is refused below.
            column_ = second ? int32_t(LeadingNumber(second) - 1) : 0;
            if (column_ < 0) {
                Fail(error, kNoSuchColumn);
                return 0;
            }
            if (array.ColumnCheck(column_, 0, 0) != 0) {
                // Back to none, so a later refresh does not read by the refused column.
                column_ = -1;
                Fail(error, kNoSuchColumn);
                return 0;
            }
            return 1;
        default: Fail(error, kBadArrayKind); return 0;
    }
}

uint32_t ArraySource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    if (!SeriesSource::Refresh(chart, seriesNumber)) return 0;
    if (name_.empty()) return 1;
    cabi::ChartSourceArray* array = chart->WindowObject()->FindArray(name_.c_str(), 0, 0);
    if (!array) return 0;
    const uint32_t kind = array->Kind();
    cabi::ArrayAccess access{sizeof(cabi::ArrayAccess), 0, -1, nullptr, 0, 0};
    bool read = kind == cabi::kSimpleArray;
    if (kind == cabi::kObjectArray && !member_.empty()) {
        access.member = member_.c_str();
        read = true;
    }
    if (kind == cabi::kTwoDimensionArray && column_ >= 0) {
        access.column = column_;
        read = true;
    }
    const HeldSettings settings(chart->WindowObject());
    // -1 for an array that cannot be read as bound: nothing is reserved, the loop does not run,
    // and the refresh still answers 1.
    const int32_t count = read ? array->Count() : -1;
    if (count >= 0) Owner()->Reserve(count);
    const uint32_t type = array->ElementType();
    for (access.index = 0; access.index < count; ++access.index)
        if (!Owner()->AddFromObject(array, &access, nullptr, type, settings.Get())) break;
    array->Release();
    return 1;
}

}  // namespace chart
