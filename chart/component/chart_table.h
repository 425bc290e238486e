// The manager's charts by name and fonts by number: chained tables of 17
// buckets. A chart name hashes to the sum of the code units of its first
// three characters, folded for case and accents; names equal ignoring
// case name one chart. A font number's bucket is (number >> 4) mod 17.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/drawing/font_desc.h"

namespace chart {

class ChartObject;

constexpr uint32_t kTableBuckets = 17;

uint32_t ChartNameBucket(const char16_t* name);
uint32_t FontBucket(int32_t number);

class ChartTable {
public:
    ChartTable() = default;
    ~ChartTable();
    ChartTable(const ChartTable&) = delete;
    ChartTable& operator=(const ChartTable&) = delete;

    // The slot holding the chart of that name, or null.
    ChartObject** Find(const char16_t* name);
    // Takes the chart; false (the chart destroyed) when memory is short.
    bool Insert(const char16_t* name, ChartObject* chart);
    // Destroys the chart of that name.
    void Remove(const char16_t* name);
    size_t Size() const;

private:
    struct Node {
        std::u16string name;
        ChartObject* chart;
    };
    std::array<std::vector<Node>, kTableBuckets> buckets_;
};

class FontTable {
public:
    frame::CXFontDesc* Find(int32_t number);
    // Replaces the font of that number; null when memory is short.
    frame::CXFontDesc* Make(int32_t number);

private:
    struct Node {
        int32_t number;
        std::unique_ptr<frame::CXFontDesc> font;
    };
    std::array<std::vector<Node>, kTableBuckets> buckets_;
};

}  // namespace chart
