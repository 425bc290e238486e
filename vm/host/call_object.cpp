/*
 * Answers what a called component asks about one script call. Arguments pass from the literal list
 * through Fill into value cells, converted to the declared type or left in the literal's own. The
 * result comes back through SetCallResult and is kept as words in answer. Execution objects made
 * here are given the same database context, which is created at the first request and released
 * with the call object.
 */
#include "vm/host/call_object.h"

#include <cstdio>
#include <cstring>
#include <variant>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "abi/value_cell.h"
#include "vm/binding/utf8_text.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"
#include "vm/values/argument_cells.h"

namespace vm {
namespace {

constexpr uint32_t kTruth = 1, kInteger = 8, kReal = 12, kText = 18, kString = 19, kBytes = 28, kImage = 30,
                   kCell = 31, kFont = 65;

std::string Worded(const void* result, uint32_t type) {
    char text[64];
    if (type == kTruth) return *static_cast<const uint32_t*>(result) ? "Vrai" : "Faux";
    if (type == kInteger) {
        std::snprintf(text, sizeof text, "%d", *static_cast<const int32_t*>(result));
        return text;
    }
    if (type == kReal) {
        double value;
        std::memcpy(&value, result, sizeof value);
        // Seventeen significant digits are enough to tell any two doubles apart; 0.1 is worded
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", value);
        return text;
    }
    if (type == kCell) {
        const auto* cell = static_cast<const cabi::ValueCell*>(result);
        // Only the low byte of the code picks the reading. Anything but 12 there is read as a
        // 32-bit integer.
        if (uint8_t(cell->code) == kReal) {
            double value;
            std::memcpy(&value, cell->payload, sizeof value);
            std::snprintf(text, sizeof text, "%.17g", value);
        } else {
            int32_t value;
            std::memcpy(&value, cell->payload, sizeof value);
            std::snprintf(text, sizeof text, "%d", value);
        }
        return text;
    }
    if (type == kString) {
        // The result points to the string's pointer, not to its characters; a null string is
        // worded as two quotes.
        const char16_t* string = *static_cast<const char16_t* const*>(result);
        return "\"" + Utf8(string ? string : u"") + "\"";
    }
    std::snprintf(text, sizeof text, "a value of type %u", type);
    return text;
}

}  // namespace

// The type follows the kind of literal, not its value. A constant counts as an integer here,
// though Fill gives no cell for one.
uint16_t LiteralType(const ScriptLiteral& literal) {
    struct {
        uint16_t operator()(int64_t) const { return kInteger; }
        uint16_t operator()(double) const { return kReal; }
        uint16_t operator()(const std::string&) const { return kText; }
        uint16_t operator()(ScriptTruth) const { return kTruth; }
        uint16_t operator()(const ScriptConstant&) const { return kInteger; }
        uint16_t operator()(const ScriptBytes&) const { return kBytes; }
        uint16_t operator()(const ScriptFont&) const { return kFont; }
        uint16_t operator()(const ScriptImage&) const { return kImage; }
    } type;
    return std::visit(type, literal);
}

// Only a reference to the list is kept, so the caller's vector must outlive this object.
CallObject::CallObject(const std::vector<ScriptLiteral>& arguments) : arguments_(arguments) {}

CallObject::~CallObject() {
    if (defaultContext_) defaultContext_->Release();
}

void CallObject::SetCallResult(uint32_t, const void* result, uint32_t type) {
    // A null result leaves the earlier answer in place.
    if (result) answer = Worded(result, type);
}

CXError* CallObject::GetReportDescription(cabi::DescriptionRequest* request) {
    return request ? ServeDescriptionRequest(*request) : nullptr;
}

cabi::ReportVMObject* CallObject::CreateExecutionObject(uint32_t, uint32_t, uint32_t key) {
    return NewExecutionObject(key, GetDefaultDatabaseContext(nullptr));
}

// One default context for the call, lent to each caller with a reference
// of its own.
cabi::DatabaseContext* CallObject::GetDefaultDatabaseContext(CXError*) {
    if (!defaultContext_) defaultContext_ = NewDatabaseContext();
    return defaultContext_;
}

uint32_t CallObject::Fill(uint32_t number, cabi::ValueCell* out, uint16_t wanted) {
    // Numbers start at 1, and testing that first keeps number - 1 from wrapping round below.
    if (!out || number < 1 || number > arguments_.size()) return 0;
    const ScriptLiteral& literal = arguments_[number - 1];
    const uint16_t type = LiteralType(literal);
    if (!wanted) wanted = type;
    if (const auto* integer = std::get_if<int64_t>(&literal)) {
        const int32_t word = int32_t(*integer);
        // A conversion result below 100 counts as success and gives 1; 100 or more gives 0.
        return values::FillArgumentCell(out, &word, type, wanted) < 100;
    }
    if (const auto* real = std::get_if<double>(&literal)) return values::FillArgumentCell(out, real, type, wanted) < 100;
    if (const auto* truth = std::get_if<ScriptTruth>(&literal)) {
        const uint32_t word = truth->value ? 1 : 0;
        return values::FillArgumentCell(out, &word, type, wanted) < 100;
    }
    const std::string* given = std::get_if<std::string>(&literal);
    // Constants, byte strings, fonts and images end here, with 0 and the cell untouched.
    if (!given) return 0;
    const std::string& text = *given;
    const std::u16string wide = Utf16(text.data(), int(text.size()));
    // The conversion takes the address of a value, which for a text is the pointer itself; the
    // wide copy must stay alive until the call returns.
    const char16_t* pointer = wide.c_str();
    return values::FillArgumentCell(out, &pointer, type, wanted) < 100;
}

uint32_t CallObject::GetArgument(uint32_t number, uint32_t, cabi::ValueCell* out, CXError*) {
    // A number past the declared types gives 0, which Fill takes as the literal's own type.
    const uint16_t wanted = number >= 1 && number <= declaredTypes.size() ? declaredTypes[number - 1] : 0;
    return Fill(number, out, wanted);
}

uint32_t CallObject::GetArgumentRaw(uint32_t number, uint32_t, cabi::ValueCell* out) { return Fill(number, out, 0); }

// Argument n (the report's name is the first) is accepted while the
// report's opening event declares n - 1 parameters or more.
uint32_t CallObject::HasArgument(uint32_t number, uint32_t, cabi::ReportVMObject* execution) {
    if (number < 1) return 0;
    const ProjectReport* report = ReportOfExecutionObject(execution);
    // With 2 opening parameters, numbers 1 to 3 are accepted and 4 is not.
    return report && number - 1 <= report->openingParameters ? 1 : 0;
}

}  // namespace vm
