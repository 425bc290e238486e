#include "vm/host/script_runner.h"

#include <map>

#include "abi/component_proxy.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/script_dispatch.h"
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

// What became of a call: run through its handler, refused, or not found.
// Answers true when it ran.
bool Answer(const ComponentSet& components, ComponentObjects& objects, const ScriptCall& call, std::ostream& out) {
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
                const HandlerAnswer answer = CallHandler(d, call, object);
                out << answer.text << "\n";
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
