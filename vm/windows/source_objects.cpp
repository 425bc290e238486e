/*
 * Serves a chart's series data from registered arrays, controls and procedures, and turns their
 * texts into typed value cells. Lookups by name on the window hand out counted pointers; control
 * rows are then read through the window's property reader, which picks the control from the
 * element number. A procedure call is staged: PrepareCall names the result cell, the pushes
 * collect arguments, and CallProcedure fills the cell. Arrays and controls are borrowed: the maps
 * take no reference, and Release only counts down.
 */
#include "vm/windows/source_objects.h"

#include <cstdlib>

#include "abi/value_cell.h"
#include "vm/values/argument_cells.h"

namespace vm {
namespace {

constexpr uint32_t kTruthType = 1;
constexpr uint32_t kIntegerType = 8;
constexpr uint32_t kRealType = 12;
constexpr uint32_t kTextType = 18;
constexpr uint32_t kDateType = 24;
constexpr uint32_t kTimeType = 25;

// A text read as a real, false when it is not one whole number.
bool AsReal(const std::u16string& text, double* out) {
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F) return false;
        narrow += char(c);
    }
    // Without this test an empty text would pass as 0, since strtod then leaves end on the
    // terminator.
    if (narrow.empty()) return false;
    char* end = nullptr;
    *out = std::strtod(narrow.c_str(), &end);
    // The whole text must be used up: "12.5" passes, "12 kg" stops at the space and fails, though
    // *out then already holds 12.
    return end && *end == 0;
}

bool FillInteger(cabi::ValueCell* out, int32_t value) {
    return vm::values::FillArgumentCell(out, &value, kIntegerType, kIntegerType) < 100;
}

// A number as a real cell, any other text as a text cell.
bool FillText(cabi::ValueCell* out, const std::u16string& text) {
    double real = 0;
    if (AsReal(text, &real)) return vm::values::FillArgumentCell(out, &real, kRealType, kRealType) < 100;
    const char16_t* pointer = text.c_str();
    return vm::values::FillArgumentCell(out, &pointer, kTextType, kTextType) < 100;
}

// Hands the text over as text with the date or time code as the second type, so a storage text
// such as "20240131" is not turned into a real as FillText would do.
bool FillStorage(cabi::ValueCell* out, const std::u16string& text, uint32_t type) {
    const char16_t* pointer = text.c_str();
    return vm::values::FillArgumentCell(out, &pointer, kTextType, type) < 100;
}

std::u16string Decimal(int32_t value) {
    std::u16string text;
    for (char c : std::to_string(value)) text += char16_t(c);
    return text;
}

}  // namespace

// Answers 0 for a known member and 1 for an unknown or null one, the reverse of the read methods,
// where 1 is success.
uint32_t SourceArray::MemberCheck(const char16_t* member, uint32_t, uint32_t) {
    for (const std::u16string& name : members_)
        if (member && name == member) return 0;
    return 1;
}

// The first row stands for the width of the whole array, so an array without rows has no valid
// column.
uint32_t SourceArray::ColumnCheck(int32_t column, uint32_t, uint32_t) {
    return column >= 0 && !rows_.empty() && size_t(column) < rows_[0].size() ? 0 : 1;
}

const std::u16string* SourceArray::Element(const cabi::ArrayAccess* access) const {
    if (!access || access->index < 0 || size_t(access->index) >= rows_.size()) return nullptr;
    const std::vector<std::u16string>& row = rows_[size_t(access->index)];
    size_t column = 0;
    if (kind_ == cabi::kTwoDimensionArray) column = size_t(access->column);
    if (kind_ == cabi::kObjectArray) {
        // Starting past the last member makes an unknown name miss a row that has one text per
        // member; with a repeated name the last match wins.
        column = members_.size();
        for (size_t i = 0; i < members_.size(); ++i)
            if (access->member && members_[i] == access->member) column = i;
    }
    return column < row.size() ? &row[column] : nullptr;
}

uint32_t SourceArray::ReadReal(double* out, const cabi::ArrayAccess* access, CXError*) {
    const std::u16string* element = Element(access);
    return element && out && AsReal(*element, out);
}

uint32_t SourceArray::ReadText(const char16_t** out, const cabi::ArrayAccess* access, CXError*) {
    const std::u16string* element = Element(access);
    // The pointer handed out points into the array's own row, so it lasts no longer than the
    // array.
    if (!element || !out) return 0;
    *out = element->c_str();
    return 1;
}

bool SourceControl::ReadProperty(uint32_t element, uint32_t property, cabi::ValueCell* out) const {
    if (element == id_ * kRowsPerControl) return property == cabi::kRowCount && FillInteger(out, int32_t(rows_.size()));
    // Rows count from 1 above the control's number: with id 3, element 300002 gives row 2 and
    // reads rows_[1]. A number below the control's wraps to a huge unsigned value and is refused.
    const uint32_t row = element - id_ * kRowsPerControl;
    if (row < 1 || row > rows_.size()) return false;
    if (property == cabi::kRowValue) {
        if (rowType_ == cabi::kDateRow) return FillStorage(out, rows_[row - 1], kDateType);
        if (rowType_ == cabi::kTimeRow) return FillStorage(out, rows_[row - 1], kTimeType);
        return FillText(out, rows_[row - 1]);
    }
    return property == cabi::kRowType && rowType_ && FillInteger(out, rowType_);
}

// Name and procedure share one index in two vectors, and the handle is that index plus 1, so the
// order must not change once handles are out.
void WindowObject::AddProcedure(const std::u16string& name, TestProcedure procedure) {
    procedureNames_.push_back(name);
    procedures_.push_back(std::move(procedure));
}

uint32_t WindowObject::FindProcedure(const char16_t* name, uint32_t, uint32_t* handle, uint32_t* word, uint32_t) {
    for (size_t i = 0; i < procedureNames_.size(); ++i) {
        if (!name || procedureNames_[i] != name) continue;
        if (handle) *handle = uint32_t(i + 1);
        if (word) *word = 0;
        return 1;
    }
    return 0;
}

void WindowObject::PrepareCall(cabi::ValueCell* result) {
    result_ = result;
    arguments_.clear();
}

void WindowObject::PushInteger(int32_t value, CXError*) { arguments_.push_back(Decimal(value)); }

uint32_t WindowObject::CallProcedure(uint32_t handle, CXError*, uint32_t count, uint32_t* word) {
    // Needs exactly three arguments: after PushText(u"Sales"), PushInteger(1) and PushInteger(4),
    // calls gains "Sales,1,4". The last two must read as integers, because std::stoi throws on
    // other text.
    if (handle < 1 || handle > procedures_.size() || count != 3 || arguments_.size() != 3 || !result_) return 0;
    if (word) *word = 0;
    calls.push_back(arguments_[0] + u"," + arguments_[1] + u"," + arguments_[2]);
    const ProcedureAnswer answer =
        procedures_[handle - 1](arguments_[0], std::stoi(std::string(arguments_[1].begin(), arguments_[1].end())),
                                std::stoi(std::string(arguments_[2].begin(), arguments_[2].end())));
    cabi::ValueCell* result = result_;
    // The cell serves one call; another CallProcedure returns 0 until PrepareCall names a new one.
    result_ = nullptr;
    switch (answer.kind) {
        case ProcedureAnswer::Nothing: return 1;
        case ProcedureAnswer::Truth: {
            const uint32_t truth = answer.real != 0;
            return vm::values::FillArgumentCell(result, &truth, kTruthType, kTruthType) < 100;
        }
        case ProcedureAnswer::Real: return vm::values::FillArgumentCell(result, &answer.real, kRealType, kRealType) < 100;
        case ProcedureAnswer::Text: return FillText(result, answer.text);
        case ProcedureAnswer::Date: return FillStorage(result, answer.text, kDateType);
        case ProcedureAnswer::Time: return FillStorage(result, answer.text, kTimeType);
    }
    return 0;
}

cabi::ChartSourceControl* WindowObject::FindControl(const char16_t* name) {
    const auto found = controls_.find(name ? name : u"");
    if (found == controls_.end()) return nullptr;
    found->second->AddRef();
    return found->second;
}

cabi::ChartSourceArray* WindowObject::FindArray(const char16_t* name, uint32_t, uint32_t) {
    const auto found = arrays_.find(name ? name : u"");
    if (found == arrays_.end()) return nullptr;
    found->second->AddRef();
    return found->second;
}

WindowObject::WindowObject() : settings(new RegionalSettingsObject) {
    settings->SetDate(u"JJ/MM/AAAA", u"", u"");
    settings->SetTime(u"AM", u"PM", u"HH:mm");
}

WindowObject::~WindowObject() { settings->Release(); }

cabi::RegionalSettings* WindowObject::DisplaySettings(uint32_t, uint32_t) {
    ++settings->count;
    return settings;
}

cabi::ChartDataFiles* WindowObject::DataFiles() {
    if (dataFiles) dataFiles->AddRef();
    return dataFiles;
}

cabi::ElementPropertyReader* WindowObject::PropertyReader() {
    if (!propertyReader) return nullptr;
    AddRef();
    return this;
}

uint32_t WindowObject::ReadProperty(uint32_t element, uint32_t property, cabi::ValueCell* out, CXError*) {
    if (!out) return 0;
    // Dividing by 100000 drops the row: 300002 and 300000 both give 3, the control with id 3.
    for (const auto& [name, control] : controls_)
        if (element / SourceControl::kRowsPerControl == control->Element() / SourceControl::kRowsPerControl)
            return control->ReadProperty(element, property, out);
    return 0;
}

}  // namespace vm
