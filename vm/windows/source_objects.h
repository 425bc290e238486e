// What the chart's series sources read, as the VM's window object serves
// it: procedures the tests register (called with the chart's name, the
// series number and the index), arrays they declare (kinds 0x101, 0x102
// and 0x201), list and table controls with rows, and the property reader
// over those controls (26 row count, 1 row value, 2 row type).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "abi/chart_sources.h"
#include "vm/regional/regional_settings_object.h"
#include "vm/windows/data_files.h"

namespace vm {

// What a procedure answers for one index: nothing ends the series.
struct ProcedureAnswer {
    enum Kind { Nothing, Truth, Real, Text, Date, Time } kind = Nothing;  // dates and times as storage texts
    double real = 0;
    std::u16string text;
};
using TestProcedure = std::function<ProcedureAnswer(const std::u16string& chart, int32_t series, int32_t index)>;

// An array: its elements by index, each a row of texts (one for 0x101, one
// per column for 0x201, one per member for 0x102).
class SourceArray final : public cabi::ChartSourceArray {
public:
    SourceArray(uint32_t kind, std::vector<std::u16string> members, std::vector<std::vector<std::u16string>> rows)
        : kind_(kind), members_(std::move(members)), rows_(std::move(rows)) {}

    int32_t AddRef() override { return ++refCount_; }
    int32_t Release() override { return --refCount_; }
    uint32_t Kind() override { return kind_; }
    uint32_t MemberCheck(const char16_t* member, uint32_t, uint32_t) override;
    uint32_t ColumnCheck(int32_t column, uint32_t, uint32_t) override;
    int32_t Count() override { return int32_t(rows_.size()); }
    uint16_t ElementType() override { return 12; }
    uint32_t ReadReal(double* out, const cabi::ArrayAccess* access, CXError* error) override;
    uint32_t ReadText(const char16_t** out, const cabi::ArrayAccess* access, CXError* error) override;

    int32_t References() const { return refCount_; }

private:
    const std::u16string* Element(const cabi::ArrayAccess* access) const;

    int32_t refCount_ = 0;
    uint32_t kind_;
    std::vector<std::u16string> members_;
    std::vector<std::vector<std::u16string>> rows_;
};

// A list or table column: its rows' values (texts read as reals where
// they are numbers) and one row type for all rows (0 for none).
class SourceControl final : public cabi::ChartSourceControl {
public:
    SourceControl(uint32_t id, uint32_t kind, std::vector<std::u16string> rows, int32_t rowType = 0)
        : id_(id), kind_(kind), rows_(std::move(rows)), rowType_(rowType) {}

    int32_t AddRef() override { return ++refCount_; }
    int32_t Release() override { return --refCount_; }
    uint32_t Element() override { return id_ * kRowsPerControl; }
    uint32_t RowElement(int32_t row) override { return id_ * kRowsPerControl + uint32_t(row); }
    uint32_t ControlKind() override { return kind_; }

    // The property of an element of this control into the cell.
    bool ReadProperty(uint32_t element, uint32_t property, cabi::ValueCell* out) const;
    int32_t References() const { return refCount_; }

    static constexpr uint32_t kRowsPerControl = 100000;

private:
    int32_t refCount_ = 0;
    uint32_t id_;
    uint32_t kind_;
    std::vector<std::u16string> rows_;
    int32_t rowType_;
};

class WindowObject final : public cabi::ChartWindowObject, public cabi::ElementPropertyReader {
public:
    WindowObject();
    ~WindowObject();
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    int32_t AddRef() override { return ++refCount_; }
    // cabi::ElementPropertyReader's release shares the count.
    int32_t Release() override { return --refCount_; }
    uint32_t Ready() override { return ready; }
    cabi::RegionalSettings* DisplaySettings(uint32_t group, uint32_t item) override;
    uint32_t FindProcedure(const char16_t* name, uint32_t, uint32_t* handle, uint32_t* word, uint32_t) override;
    void PrepareCall(cabi::ValueCell* result) override;
    void PrepareArguments() override { arguments_.clear(); }
    void PushText(const char16_t* text, CXError*) override { arguments_.push_back(text ? text : u""); }
    void PushInteger(int32_t value, CXError*) override;
    uint32_t CallProcedure(uint32_t handle, CXError* error, uint32_t count, uint32_t* word) override;
    cabi::ChartSourceControl* FindControl(const char16_t* name) override;
    cabi::ChartSourceArray* FindArray(const char16_t* name, uint32_t, uint32_t) override;
    cabi::ElementPropertyReader* PropertyReader() override;
    cabi::ChartDataFiles* DataFiles() override;
    uint32_t ReadProperty(uint32_t element, uint32_t property, cabi::ValueCell* out, CXError* error) override;

    void AddProcedure(const std::u16string& name, TestProcedure procedure);
    void AddArray(const std::u16string& name, SourceArray* array) { arrays_[name] = array; }
    void AddControl(const std::u16string& name, SourceControl* control) { controls_[name] = control; }
    void RemoveControl(const std::u16string& name) { controls_.erase(name); }
    void RemoveArray(const std::u16string& name) { arrays_.erase(name); }
    int32_t References() const { return refCount_; }
    // Every call a procedure received: chart name, series and index.
    std::vector<std::u16string> calls;

    uint32_t ready = 1;
    bool propertyReader = true;
    // The window's display settings: dates "JJ/MM/AAAA", times "HH:mm".
    RegionalSettingsObject* settings;
    // The derived object; none when null.
    cabi::ChartDataFiles* dataFiles = nullptr;

private:
    int32_t refCount_ = 0;
    std::vector<std::u16string> procedureNames_;
    std::vector<TestProcedure> procedures_;
    std::map<std::u16string, SourceArray*> arrays_;
    std::map<std::u16string, SourceControl*> controls_;
    cabi::ValueCell* result_ = nullptr;
    std::vector<std::u16string> arguments_;
};

}  // namespace vm
