// Series: the base of value and label series. It is reference-counted
// (starting at 0, destroyed by the release that brings it back to 0),
// owns its data source and keeps the least and greatest category set. It
// is its own series interface, the one the window engine holds, and its
// own element interface, that interface's base object.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "abi/chart_control.h"
#include "abi/chart_sources.h"
#include "chart/control/interface_head.h"
#include "chart/series/series_values.h"
#include "chart/sources/source_root.h"

class CXError;
struct CXValue;

namespace chart {

class Series : public InterfaceHead<cabi::ChartSeriesInterface, 1>, public cabi::ChartElementInterface {
public:
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    uint32_t AddRef() override { return refCount_++; }
    // The count after the release; the series is gone at 0.
    uint32_t Release() override;
    uint32_t ReferenceCount() override { return refCount_; }
    uint32_t RefCount() const { return refCount_; }
    uint32_t Query4() override { return 1; }
    void* BaseObject() override { return static_cast<cabi::ChartElementInterface*>(this); }
    cabi::ChartElementInterface* Self() override { return this; }
    cabi::ChartElementInterface* Counted24() override {
        AddRef();
        return this;
    }
    uint32_t GetProperty(int32_t, cabi::ChartValueSink*, uint32_t*) override { return 0; }
    uint32_t SetProperty(int32_t, cabi::ChartValueSource*, uint32_t*) override { return 0; }
    uint32_t GetValueAt(int32_t, double*) override { return 0; }
    uint32_t SetValueAt(int32_t, double, uint32_t*) override { return 0; }
    uint32_t ToBytes(uint8_t** buffer) override;
    void FreeBytes(uint8_t* buffer) override;
    int32_t GetSourceKind() override { return sourceKind_; }
    void SetSourceKind(int32_t kind) override { sourceKind_ = kind; }
    const char16_t* SourceText1() override { return SourceText(0); }
    const char16_t* SourceText2() override { return SourceText(1); }
    const char16_t* SourceText3() override { return SourceText(2); }
    // SetSource with the recorded kind, no chart and no lookups.
    uint32_t SetSourceTexts(const char16_t* t1, const char16_t* t2, const char16_t* t3) override;
    uint32_t GetAutoRefresh() override { return source_ && source_->AutoRefresh(); }
    void SetAutoRefresh(uint32_t on) override {
        if (source_) source_->SetAutoRefresh(on != 0);
    }

    virtual bool IsLabelSeries() const = 0;
    virtual uint32_t AddFromText(const char16_t* text) = 0;
    virtual uint32_t AddFromValue(const CXValue* cell, bool isNull) = 0;
    // A value of a format type (24 a date, 25 a time): a label series shows
    // it with the settings' mask (label_format.h), a value series reads it.
    virtual uint32_t AddFormatted(const CXValue* cell, bool isNull, uint32_t formatType,
                                  cabi::RegionalSettings* settings) {
        return AddFromValue(cell, isNull);
    }
    // The array element the access record names: read as a real by a value
    // series, as a text by a label series (missing or empty when unread).
    virtual uint32_t AddFromObject(cabi::ChartSourceArray* array, const cabi::ArrayAccess* access, CXError* error,
                                   uint32_t formatType, cabi::RegionalSettings* settings) = 0;
    virtual bool IsPresent(int32_t category) const = 0;
    virtual void Reserve(int32_t n) = 0;
    virtual void Clear();

    const char16_t* GetLegend() const override { return u""; }
    void SetLegend(const char16_t*) override {}
    int32_t GetThickness() const override { return 1; }
    void SetThickness(int32_t) override {}
    uint32_t GetColour() const override { return 0; }
    void SetColour(uint32_t) override {}

    // A source of the described kind, bound; 1 when the bind succeeded.
    uint32_t SetSource(const SourceSpec& spec, uint32_t* error);
    SourceRoot* Source() const { return source_.get(); }
    int32_t SourceKind() const { return sourceKind_; }
    // Source text 1 to 3 (index 0 to 2) when the recorded kind is the
    // source's own, else the empty text.
    const char16_t* SourceText(int index) const;

    int32_t FirstCategory() const { return first_; }
    int32_t LastCategory() const { return last_; }

protected:
    Series() = default;
    virtual ~Series() = default;
    // A series just made gets its kind-0 source, then the described one; null
    // (the series gone, `error` 60015) when it or its source cannot be made.
    template <typename T>
    static T* Finish(T* made, const SourceSpec* spec, uint32_t* error) {
        return static_cast<T*>(FinishSeries(made, spec, error));
    }

    int32_t first_ = kNoFirstCategory;
    int32_t last_ = kNoLastCategory;

private:
    static Series* FinishSeries(Series* made, const SourceSpec* spec, uint32_t* error);

    uint32_t refCount_ = 0;
    std::unique_ptr<SourceRoot> source_;
    int32_t sourceKind_ = kProgrammingSource;
};

}  // namespace chart
