/*
 * Holds charts by name and fonts by number, each operation hashing to one bucket and then
 * comparing in full within it. Hash and comparison have to agree: names that SameName takes as
 * equal must fall in the same bucket, or Find would miss them. ChartTable deletes its raw chart
 * pointers itself, while FontTable owns through unique_ptr. A chart slot points into a bucket's
 * vector and holds only until that bucket changes; a font pointer survives changes to other
 * numbers.
 */
#include "chart/component/chart_table.h"

#include <new>

#include "chart/object/chart_object.h"
#include "frame/text/locale_compare.h"
#include "frame/text/text_mapping.h"

namespace chart {
namespace {

constexpr uint32_t kIgnoreCase = 1;
constexpr uint32_t kCaseAndAccents = frame::kMapCase | frame::kMapAccentFree;

bool SameName(const std::u16string& a, const char16_t* b) { return frame::nCompareText(a.c_str(), b, kIgnoreCase) == 0; }

}  // namespace

// A null or empty name gives bucket 0. Digits have neither case nor accent, so "1234" sums 49 + 50
// + 51 = 150 and lands in bucket 14, as does "1239".
uint32_t ChartNameBucket(const char16_t* name) {
    char16_t folded[4] = {};
    int32_t length = 0;
    while (length < 3 && name && name[length]) ++length;
    if (length) frame::nMapText(kCaseAndAccents, folded, 4, name, length, 1);
    uint32_t hash = 0;
    for (int32_t i = 0; i < length; ++i) hash += folded[i];
    return hash % kTableBuckets;
}

// Numbers 0 to 15 share bucket 0 and 16 to 31 bucket 1. The unsigned cast keeps the index in range
// for negative numbers: -1 gives bucket 15.
uint32_t FontBucket(int32_t number) { return (uint32_t(number) >> 4) % kTableBuckets; }

ChartTable::~ChartTable() {
    for (auto& bucket : buckets_)
        for (Node& node : bucket) delete node.chart;
}

ChartObject** ChartTable::Find(const char16_t* name) {
    for (Node& node : buckets_[ChartNameBucket(name)])
        if (SameName(node.name, name)) return &node.chart;
    return nullptr;
}

// Does not look for an equal name: the caller checks with Find first, since a second entry would
// stay hidden behind the earlier one.
bool ChartTable::Insert(const char16_t* name, ChartObject* chart) {
    try {
        buckets_[ChartNameBucket(name)].push_back({name, chart});
    } catch (const std::bad_alloc&) {
        delete chart;
        return false;
    }
    return true;
}

void ChartTable::Remove(const char16_t* name) {
    auto& bucket = buckets_[ChartNameBucket(name)];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        if (!SameName(it->name, name)) continue;
        // The node goes before the chart, so a lookup made while the chart is being destroyed no
        // longer finds it. The name may be the chart's own text and is not read after this point.
        ChartObject* chart = it->chart;
        bucket.erase(it);
        delete chart;
        return;
    }
}

size_t ChartTable::Size() const {
    size_t size = 0;
    for (const auto& bucket : buckets_) size += bucket.size();
    return size;
}

frame::CXFontDesc* FontTable::Find(int32_t number) {
    for (Node& node : buckets_[FontBucket(number)])
        if (node.number == number) return node.font.get();
    return nullptr;
}

// The old font is freed before the new one is made, so earlier pointers to this number end here,
// even when the answer is null.
frame::CXFontDesc* FontTable::Make(int32_t number) {
    auto& bucket = buckets_[FontBucket(number)];
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
        if (it->number == number) {
            bucket.erase(it);
            break;
        }
    std::unique_ptr<frame::CXFontDesc> font(new (std::nothrow) frame::CXFontDesc());
    if (!font) return nullptr;
    try {
        bucket.push_back({number, std::move(font)});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return bucket.back().font.get();
}

}  // namespace chart
