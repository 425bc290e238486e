/*
 * Converts the literals of one script call into payloads of the handler's declared types and runs
 * the handler on them. Put stores each literal in the matching Payloads container and appends its
 * address to the pointer array; CallHandler passes that array on with the call record and the
 * component's object. The payloads and the call object must stay alive until the handler returns.
 * A literal that does not fit its type ends the call before the handler runs.
 */
#include "vm/host/handler_call.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <variant>
#include <vector>

#include "abi/call_record.h"
#include "abi/font_value.h"
#include "abi/vm_element_reference.h"
#include "vm/binding/utf8_text.h"
#include "vm/host/byte_strings.h"
#include "vm/host/call_object.h"

namespace vm {
namespace {

constexpr uint32_t kTruth = 1, kInteger = 8, kReal = 12, kText = 18, kBytes = 28, kImage = 30, kElement = 57,
                   kFont = 65, kConnection = 69;
// The report component's text codes: names of elements and of reports.
constexpr uint32_t kElementName = 38, kReportName = 63;

bool IsText(uint8_t type) { return type == kText || type == kElementName || type == kReportName; }

// An element the call names by a text literal.
class ElementReference final : public cabi::VMElementReference {
public:
    explicit ElementReference(std::u16string name) : name_(std::move(name)) {}
    const char16_t* GetElementName() override { return name_.c_str(); }

private:
    std::u16string name_;
};

// The argument payloads of one call, kept at fixed addresses; the byte
// strings' references are dropped after the call.
struct Payloads {
    Payloads() = default;
    // A copy would keep pointers into the original's containers and release the same byte strings
    // a second time.
    Payloads(const Payloads&) = delete;
    Payloads& operator=(const Payloads&) = delete;
    ~Payloads() {
        for (void* data : handles) ReleaseByteString(data);
    }
    // Deques, because push_back leaves the elements already stored where they are; a growing
    // vector would move them and leave stale addresses in pointers.
    std::deque<uint32_t> words;
    std::deque<double> reals;
    std::deque<std::u16string> texts;
    std::deque<ElementReference> elements;
    std::deque<cabi::FontValue> fonts;
    std::deque<void*> handles;
    // One entry per argument, in call order. A vector serves here because the handler needs one
    // contiguous array and nothing points at its entries.
    std::vector<void*> pointers;
};

cabi::FontValue FontOf(const ScriptFont& font) {
    cabi::FontValue value{};
    const std::u16string face = Utf16(font.face.data(), int(font.face.size()));
    // copy writes no terminator, so the length stops one unit short of the array and the zeroed
    // last unit ends the name.
    face.copy(value.faceName, std::min<size_t>(face.size(), std::size(value.faceName) - 1));
    value.attributes = uint32_t(font.attributes);
    value.size = int32_t(font.size);
    value.angle = int32_t(font.angle);
    value.colour = uint32_t(font.colour);
    value.characterSet = 1;
    return value;
}

bool Put(Payloads& p, const ScriptLiteral& literal, uint16_t declared) {
    // The low byte alone selects the type; the high byte of the declared parameter is ignored.
    const uint8_t type = uint8_t(declared);
    const int64_t* integer = std::get_if<int64_t>(&literal);
    const double* real = std::get_if<double>(&literal);
    const ScriptTruth* truth = std::get_if<ScriptTruth>(&literal);
    const std::string* text = std::get_if<std::string>(&literal);
    if (type == kTruth && (truth || integer)) {
        // An integer passes as a truth value too: 5 is stored as 1, 0 as 0.
        p.words.push_back(truth ? truth->value : *integer != 0);
        p.pointers.push_back(&p.words.back());
        return true;
    }
    if ((type == kInteger || type == kConnection) && (integer || truth)) {
        // Keeps the low 32 bits: -1 is stored as 0xFFFFFFFF. A real is not accepted here and ends
        // at the final return false.
        p.words.push_back(uint32_t(int32_t(integer ? *integer : truth->value)));
        p.pointers.push_back(&p.words.back());
        return true;
    }
    if (type == kReal && (real || integer)) {
        p.reals.push_back(real ? *real : double(*integer));
        p.pointers.push_back(&p.reals.back());
        return true;
    }
    if (type == kBytes && std::holds_alternative<ScriptBytes>(literal)) {
        const std::string& bytes = std::get<ScriptBytes>(literal).bytes;
        p.handles.push_back(NewByteString(bytes.data(), uint32_t(bytes.size())));
        if (!p.handles.back()) return false;
        // The handler gets the address of the slot holding the handle, one level more than for
        // texts, whose characters are pointed at directly.
        p.pointers.push_back(&p.handles.back());
        return true;
    }
    if (type == kImage && (std::holds_alternative<ScriptImage>(literal) || integer)) {
        p.words.push_back(uint32_t(integer ? *integer : std::get<ScriptImage>(literal).handle));
        p.pointers.push_back(&p.words.back());
        return true;
    }
    if (type == kFont && std::holds_alternative<ScriptFont>(literal)) {
        p.fonts.push_back(FontOf(std::get<ScriptFont>(literal)));
        p.pointers.push_back(&p.fonts.back());
        return true;
    }
    if (IsText(type)) {
        // Any literal can become a text, so a text parameter refuses none.
        const std::string literalText = text ? *text : FormatLiteral(literal);
        p.texts.push_back(Utf16(literalText.data(), int(literalText.size())));
        // Taken after the push, since a short string may keep its characters inside the string
        // object itself.
        p.pointers.push_back(p.texts.back().data());
        return true;
    }
    if (type == kElement && text) {
        p.elements.emplace_back(Utf16(text->data(), int(text->size())));
        // Cast to the interface before it becomes a void pointer, so that the address is the one
        // of the base the handler sees.
        p.pointers.push_back(static_cast<cabi::VMElementReference*>(&p.elements.back()));
        return true;
    }
    return false;
}

}  // namespace

HandlerAnswer CallHandler(const Dispatch& dispatch, const ScriptCall& call, void* componentObject) {
    HandlerAnswer answer;
    const cabi::SyntaxRecord& syntax = *dispatch.syntax;
    // The low seven bits hold the count: 0x82 gives 2 parameters.
    const size_t declared = syntax.count & 0x7F;
    Payloads payloads;
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        // With 2 declared parameters and 3 arguments, the third goes as a text, and params is not
        // read past its count.
        const uint16_t type = i < declared ? syntax.params[i] : kText;
        if (!Put(payloads, call.arguments[i], type)) {
            answer.text = "not run, argument " + std::to_string(i + 1) + " cannot be passed as type " +
                          std::to_string(type & 0xFF);
            return answer;
        }
    }
    CallObject callObject(call.arguments);
    // The record carries the number of arguments given, which may differ from the number declared.
    cabi::CallRecord record{static_cast<cabi::VMCallObject*>(&callObject), 0, 0, 0, uint32_t(call.arguments.size())};
    syntax.handler(&record, componentObject, payloads.pointers.data());
    answer.ran = true;
    answer.text = callObject.answer.empty() ? "done" : "answers " + callObject.answer;
    return answer;
}

}  // namespace vm
