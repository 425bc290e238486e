#include "vm/host/handler_call.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <variant>
#include <vector>

#include "abi/call_record.h"
#include "abi/value_cell.h"
#include "abi/vm_call_object.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

constexpr uint32_t kTruth = 1, kInteger = 8, kReal = 12, kText = 18, kString = 19, kCell = 31;

// Takes the result of the call.
class ResultTaker final : public cabi::VMCallObject {
public:
    void SetCallResult(uint32_t, const void* result, uint32_t type) override {
        if (!result) return;
        char text[64];
        if (type == kTruth) {
            std::snprintf(text, sizeof text, "%s", *static_cast<const uint32_t*>(result) ? "Vrai" : "Faux");
        } else if (type == kInteger) {
            std::snprintf(text, sizeof text, "%d", *static_cast<const int32_t*>(result));
        } else if (type == kReal) {
            double value;
            std::memcpy(&value, result, sizeof value);
            std::snprintf(text, sizeof text, "%.17g", value);
        } else if (type == kCell) {
            const auto* cell = static_cast<const cabi::ValueCell*>(result);
            if (uint8_t(cell->code) == kReal) {
                double value;
                std::memcpy(&value, cell->payload, sizeof value);
                std::snprintf(text, sizeof text, "%.17g", value);
            } else {
                int32_t value;
                std::memcpy(&value, cell->payload, sizeof value);
                std::snprintf(text, sizeof text, "%d", value);
            }
        } else if (type == kString) {
            const char16_t* string = *static_cast<const char16_t* const*>(result);
            answer = "\"" + Utf8(string ? string : u"") + "\"";
            return;
        } else {
            std::snprintf(text, sizeof text, "a value of type %u", type);
        }
        answer = text;
    }
    std::string answer;
};

// The argument payloads of one call, kept at fixed addresses.
struct Payloads {
    std::deque<uint32_t> words;
    std::deque<double> reals;
    std::deque<std::u16string> texts;
    std::vector<void*> pointers;
};

bool Put(Payloads& p, const ScriptLiteral& literal, uint16_t declared) {
    const uint8_t type = uint8_t(declared);
    const int64_t* integer = std::get_if<int64_t>(&literal);
    const double* real = std::get_if<double>(&literal);
    const ScriptTruth* truth = std::get_if<ScriptTruth>(&literal);
    const std::string* text = std::get_if<std::string>(&literal);
    if (type == kTruth && (truth || integer)) {
        p.words.push_back(truth ? truth->value : *integer != 0);
        p.pointers.push_back(&p.words.back());
        return true;
    }
    if (type == kInteger && integer) {
        p.words.push_back(uint32_t(int32_t(*integer)));
        p.pointers.push_back(&p.words.back());
        return true;
    }
    if (type == kReal && (real || integer)) {
        p.reals.push_back(real ? *real : double(*integer));
        p.pointers.push_back(&p.reals.back());
        return true;
    }
    if (type == kText) {
        const std::string literalText = text ? *text : FormatLiteral(literal);
        p.texts.push_back(Utf16(literalText.data(), int(literalText.size())));
        p.pointers.push_back(p.texts.back().data());
        return true;
    }
    return false;
}

}  // namespace

HandlerAnswer CallHandler(const Dispatch& dispatch, const ScriptCall& call, void* componentObject) {
    HandlerAnswer answer;
    const cabi::SyntaxRecord& syntax = *dispatch.syntax;
    const size_t declared = syntax.count & 0x7F;
    Payloads payloads;
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        const uint16_t type = i < declared ? syntax.params[i] : kText;
        if (!Put(payloads, call.arguments[i], type)) {
            answer.text = "not run, argument " + std::to_string(i + 1) + " cannot be passed as type " +
                          std::to_string(type & 0xFF);
            return answer;
        }
    }
    ResultTaker taker;
    cabi::CallRecord record{static_cast<cabi::VMCallObject*>(&taker), 0, 0, 0, uint32_t(call.arguments.size())};
    syntax.handler(&record, componentObject, payloads.pointers.data());
    answer.ran = true;
    answer.text = taker.answer.empty() ? "done" : "answers " + taker.answer;
    return answer;
}

}  // namespace vm
