/*
 * Keeps a list of values as one text and, at each refresh, cuts it at the semicolons and hands the
 * pieces to the owner.
 */
#include "chart/sources/programming_source.h"

#include "chart/series/series.h"

namespace chart {

uint32_t ProgrammingSource::Bind(const SourceSpec* spec, uint32_t*) {
    if (!spec) return 0;
    list_ = spec->texts[0] ? spec->texts[0] : u"";
    return 1;
}

uint32_t ProgrammingSource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    // Tested before the base refresh, so an empty list leaves the series' values and the due mark
    // alone.
    if (list_.empty()) return 1;
    SourceRoot::Refresh(chart, seriesNumber);
    Series* owner = Owner();
    int32_t separators = 0;
    for (char16_t c : list_) separators += c == u';';
    owner->Reserve(separators);
    size_t start = 0;
    // "5;;7" adds "5", skips the empty piece, adds "7" and stops with start at 5, past the size of
    // 4.
    while (start <= list_.size()) {
        size_t end = list_.find(u';', start);
        if (end == std::u16string::npos) end = list_.size();
        if (end > start) owner->AddFromText(list_.substr(start, end - start).c_str());
        start = end + 1;
    }
    return 1;
}

}  // namespace chart
