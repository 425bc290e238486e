#include "vm/host/script_runner.h"

#include <map>

#include "abi/component_proxy.h"
#include "frame/errors/xerror.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/script_dispatch.h"
#include "vm/binding/utf8_text.h"
#include "vm/binding/vm_host.h"
#include "vm/host/call_object.h"
#include "vm/host/handler_call.h"

namespace vm {
namespace {

constexpr uint32_t kComponentObject = 60;

// The component objects handlers are called with: one per component, made
// at its first call, started with the VM host, destroyed after the run.
class ComponentObjects {
public:
    ComponentObjects() = default;
    ComponentObjects(const ComponentObjects&) = delete;
    ComponentObjects& operator=(const ComponentObjects&) = delete;
    ~ComponentObjects() {
        for (auto& [binding, object] : objects_)
            if (object) object->Destroy();
    }
    cabi::ComponentProxy* Of(const ComponentBinding& binding) {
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

private:
    std::map<const ComponentBinding*, cabi::ComponentProxy*> objects_;
};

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

// The component's error as the host prints it; empty when it holds none.
std::string ErrorText(cabi::ComponentProxy* object) {
    const CXError* error = object->GetErrorObject();
    if (!error || error->GetStatus() == 1) return "";
    return ", error " + std::to_string(error->GetErrorId()) + ": " + Utf8(error->GetMessage());
}

// What became of a call: run through its handler, refused, or not found.
// Answers true when it ran.
bool Answer(const ComponentSet& components, ComponentObjects& objects, const ScriptCall& given, std::ostream& out) {
    ScriptCall call = given;
    std::string unknown;
    if (!ResolveConstants(components, call, &unknown)) {
        out << "not run, no component has the constant " << unknown << "\n";
        return false;
    }
    ArgumentTypes types;
    for (const auto& argument : call.arguments) types.push_back(LiteralType(argument));
    for (const auto& component : components.components()) {
        if (!component.binding) continue;
        const Dispatch d = ChooseSyntax(component.binding->Tables(), call.name, types);
        switch (d.answer) {
            case DispatchAnswer::UnknownFunction: continue;
            case DispatchAnswer::NoSyntax:
                out << "not run, no syntax takes " << call.arguments.size() << " arguments\n";
                return false;
            case DispatchAnswer::NotAvailable: out << kNotAvailableText << "\n"; return false;
            case DispatchAnswer::Ready: {
                cabi::ComponentProxy* object = objects.Of(*component.binding);
                if (!object) {
                    out << "not run, the component gives no object\n";
                    return false;
                }
                // An error the component held before the call and still
                // holds unchanged is not the call's.
                const std::string before = ErrorText(object);
                const HandlerAnswer answer = CallHandler(d, call, object);
                const std::string after = answer.ran ? ErrorText(object) : "";
                out << answer.text << (after != before ? after : "") << "\n";
                return answer.ran;
            }
        }
    }
    out << "not run, no component offers it\n";
    return false;
}

}  // namespace

int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out) {
    ComponentObjects objects;
    int failed = 0;
    for (const auto& call : script.calls) {
        out << "line " << call.line << ": " << call.name << "(";
        for (size_t i = 0; i < call.arguments.size(); ++i)
            out << (i ? ", " : "") << FormatLiteral(call.arguments[i]);
        out << "): ";
        failed += !Answer(components, objects, call, out);
    }
    return failed;
}

}  // namespace vm
