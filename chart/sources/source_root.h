// SourceRoot: what every data source of a series has: its owner (not a
// counted reference), the auto-refresh flag and the due mark. A source is
// due at creation and after a successful bind, and no longer after a
// refresh.
#pragma once
#include <cstdint>
#include <memory>

#include "chart/sources/source_spec.h"

namespace chart {

class Series;

class SourceRoot {
public:
    explicit SourceRoot(Series* owner) : owner_(owner) {}
    virtual ~SourceRoot() = default;
    SourceRoot(const SourceRoot&) = delete;
    SourceRoot& operator=(const SourceRoot&) = delete;

    // Texts 1 to 3 (index 0 to 2), or null.
    virtual const char16_t* Text(int index) const = 0;
    virtual void SetTexts(const char16_t* const texts[3]) = 0;
    virtual int32_t Kind() const = 0;
    // Refills the owner: answers 1 when it did (or had nothing to do).
    virtual uint32_t Refresh(ChartObject* chart, int32_t seriesNumber);
    virtual uint32_t Bind(const SourceSpec* spec, uint32_t* error);

    Series* Owner() const { return owner_; }
    bool AutoRefresh() const { return autoRefresh_; }
    void SetAutoRefresh(bool on) { autoRefresh_ = on; }
    bool Due() const { return due_; }
    void SetDue(bool due) { due_ = due; }

private:
    Series* owner_;
    bool autoRefresh_ = true;
    bool due_ = true;
};

// A new source of that kind for the owner; null for a kind outside
// 0 to 5 (`error` 60003), one not available yet or no memory (60015).
std::unique_ptr<SourceRoot> MakeSource(Series* owner, int32_t kind, uint32_t* error);

}  // namespace chart
