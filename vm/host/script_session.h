// A run of script-function calls against the bound components: each call
// is looked up in their tables, its syntax chosen and its handler called
// with the component's object (pQueryProxy 60, started with the VM host at
// its first call and kept for the session). Each call starts with the
// object's error cleared; a property write is held for its element, found in
// their property tables. While the session lives, the reports' event
// procedures call script functions through it too.
#pragma once
#include <map>
#include <ostream>
#include <set>

#include "vm/host/call_script.h"
#include "vm/host/component_set.h"

namespace cabi {
class ComponentProxy;
}

namespace vm {

class ComponentBinding;

class ScriptSession {
public:
    explicit ScriptSession(const ComponentSet& components);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // Writes what became of the call (one line); true when it ran.
    bool Call(const ScriptCall& call, std::ostream& out);

private:
    cabi::ComponentProxy* ObjectOf(const ComponentBinding& binding);
    bool WriteProperty(const ScriptCall& call, std::ostream& out);

    const ComponentSet& components_;
    std::map<const ComponentBinding*, cabi::ComponentProxy*> objects_;
    // The objects a call is running in.
    std::set<cabi::ComponentProxy*> calling_;
};

}  // namespace vm
