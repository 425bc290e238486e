#include "vm/host/script_session.h"

#include <sstream>

#include "abi/component_proxy.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/component_error_text.h"
#include "vm/binding/script_dispatch.h"
#include "vm/binding/utf8_text.h"
#include "vm/binding/vm_host.h"
#include "vm/host/call_object.h"
#include "vm/host/handler_call.h"
#include "vm/reports/element_property_writes.h"
#include "vm/reports/execution_object.h"

namespace vm {
namespace {

constexpr uint32_t kComponentObject = 60;
constexpr uint32_t kPropertyNumberMask = 0xFFFF;

ScriptLiteral LiteralOf(const procedures::Value& value) {
    if (auto* truth = std::get_if<bool>(&value.data)) return ScriptTruth{*truth};
    if (auto* integer = std::get_if<int64_t>(&value.data)) return *integer;
    if (auto* real = std::get_if<double>(&value.data)) return *real;
    return Utf8(value.Text().c_str());
}

// The call with each constant's name replaced by its value in the first
// bound component that has it; false (and the name) for an unknown one.
bool ResolveConstants(const ComponentSet& components, ScriptCall& call, std::string* unknown) {
    for (ScriptLiteral& argument : call.arguments) {
        const auto* constant = std::get_if<ScriptConstant>(&argument);
        if (!constant) continue;
        const cabi::ConstantRecord* found = nullptr;
        for (const auto& component : components.components())
            if (component.binding && (found = FindConstant(component.binding->Tables(), constant->name))) break;
        if (!found) {
            *unknown = constant->name;
            return false;
        }
        argument = int64_t(int32_t(found->value));
    }
    return true;
}

std::string ErrorText(cabi::ComponentProxy* object) { return ComponentErrorText(object->GetErrorObject()); }

// A property's value as the VM holds it: a number, a text or a truth value.
bool ValueOf(const ScriptLiteral& literal, procedures::Value& value) {
    if (auto* truth = std::get_if<ScriptTruth>(&literal)) value.data = truth->value;
    else if (auto* integer = std::get_if<int64_t>(&literal)) value.data = *integer;
    else if (auto* real = std::get_if<double>(&literal)) value.data = *real;
    else if (auto* text = std::get_if<std::string>(&literal)) value.data = Utf16(text->data(), int(text->size()));
    else return false;
    return true;
}

}  // namespace

// A procedure's call that does not run fails the procedure with what
// became of it.
ScriptSession::ScriptSession(const ComponentSet& components) : components_(components) {
    SetProcedureScriptCall([this](const std::u16string& name, const std::vector<procedures::Value>& arguments,
                                  procedures::Value&, std::string& error) {
        ScriptCall call{0, Utf8(name.c_str()), {}};
        for (const procedures::Value& argument : arguments) call.arguments.push_back(LiteralOf(argument));
        std::ostringstream answer;
        if (Call(call, answer)) return true;
        error = call.name + ": " + answer.str();
        if (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    });
}

ScriptSession::~ScriptSession() {
    SetProcedureScriptCall({});
    for (auto& [binding, object] : objects_) {
        if (!object) continue;
        object->Stop();
        object->Destroy();
    }
}

cabi::ComponentProxy* ScriptSession::ObjectOf(const ComponentBinding& binding) {
    auto found = objects_.find(&binding);
    if (found != objects_.end()) return found->second;
    cabi::ComponentProxy* object = nullptr;
    if (binding.Exports().queryProxy)
        object = static_cast<cabi::ComponentProxy*>(binding.Exports().queryProxy(kComponentObject));
    if (object) {
        object->SetVMHost(&TheVMHost());
        object->Start();
    }
    objects_[&binding] = object;
    return object;
}

bool ScriptSession::Call(const ScriptCall& given, std::ostream& out) {
    ScriptCall call = given;
    std::string unknown;
    if (!ResolveConstants(components_, call, &unknown)) {
        out << "not run, no component has the constant " << unknown << "\n";
        return false;
    }
    if (!call.element.empty()) return WriteProperty(call, out);
    ArgumentTypes types;
    for (const auto& argument : call.arguments) types.push_back(LiteralType(argument));
    for (const auto& component : components_.components()) {
        if (!component.binding) continue;
        const Dispatch d = ChooseSyntax(component.binding->Tables(), call.name, types);
        switch (d.answer) {
            case DispatchAnswer::UnknownFunction: continue;
            case DispatchAnswer::NoSyntax:
                out << "not run, no syntax takes " << call.arguments.size() << " arguments\n";
                return false;
            case DispatchAnswer::NotAvailable: out << kNotAvailableText << "\n"; return false;
            case DispatchAnswer::Ready: {
                cabi::ComponentProxy* object = ObjectOf(*component.binding);
                if (!object) {
                    out << "not run, the component gives no object\n";
                    return false;
                }
                // The VM has read the error of the object's last call, so a
                // call starts without one and any error after it is the
                // call's, the same failure as often as it comes. A call a
                // procedure makes inside another call of the object keeps
                // that call's error: only a change is its own.
                const bool outermost = calling_.insert(object).second;
                if (outermost) ClearComponentError(object->GetErrorObject());
                const std::string before = ErrorText(object);
                const HandlerAnswer answer = CallHandler(d, call, object);
                if (outermost) calling_.erase(object);
                const std::string after = answer.ran ? ErrorText(object) : "";
                out << answer.text << (after != before ? after : "") << "\n";
                return answer.ran;
            }
        }
    }
    out << "not run, no component offers it\n";
    return false;
}

// The property is the first bound component's of that name; the write
// waits for the element (vm/reports/element_property_writes.h).
bool ScriptSession::WriteProperty(const ScriptCall& call, std::ostream& out) {
    for (const auto& component : components_.components()) {
        if (!component.binding) continue;
        const ComponentTables& tables = component.binding->Tables();
        const cabi::PropertyRecord* property = FindProperty(tables, call.name);
        if (!property) continue;
        ElementPropertyWrite write{Utf16(call.element.data(), int(call.element.size())), FormatCall(call),
                                   property->id & kPropertyNumberMask,
                                   tables.KindsOf(uint32_t(property - tables.properties)), tables.kindCount, {}};
        if (!ValueOf(call.arguments.front(), write.value)) {
            out << "not run, a property takes a number, a text or a truth value\n";
            return false;
        }
        HoldElementPropertyWrite(std::move(write));
        out << "held for " << call.element << ", written when a report that has it opens\n";
        return true;
    }
    out << "not run, no component has the property " << call.name << "\n";
    return false;
}

}  // namespace vm
