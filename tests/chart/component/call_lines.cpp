/*
 * Turns one line of call script into a handler call on a chart manager and reports the answer
 * together with the manager's error identifier. RunLine parses the line, types its arguments,
 * picks a syntax from the component's tables and calls its handler, returning early if a step
 * fails. The fixture prepares the root folder before it creates the manager those lines run on.
 */
#include "tests/chart/component/call_lines.h"

#include <cstdlib>
#include <filesystem>

#include "abi/component_proxy.h"
#include "chart/component/chart_tables.h"
#include "frame/errors/xerror.h"
#include "vm/binding/script_dispatch.h"
#include "vm/binding/vm_host.h"
#include "vm/host/call_script.h"
#include "vm/host/handler_call.h"

extern "C" void* pQueryProxy(uint32_t id);

namespace chart_test {
namespace {

vm::ComponentTables Tables() {
    vm::ComponentTables tables;
    tables.number = chart::kComponent;
    tables.functions = chart::kScriptFunctions;
    tables.functionCount = chart::kScriptFunctionCount;
    return tables;
}

}  // namespace

// The void pointer is cast to ComponentProxy first and only then down to ChartManager. The host is
// set before Start, which declares the component through it. The caller ends the manager with
// Destroy.
chart::ChartManager* NewManager() {
    auto* object = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    object->SetVMHost(&vm::TheVMHost());
    object->Start();
    return static_cast<chart::ChartManager*>(object);
}

LineAnswer RunLine(chart::ChartManager& manager, const std::string& line) {
    const vm::CallScript script = vm::ParseCallScript(line);
    if (!script.errors.empty() || script.calls.size() != 1) return {"bad line", 0};
    const vm::ScriptCall& call = script.calls[0];
    vm::ArgumentTypes types;
    // The type codes follow argument order: a string and then an integer give {18, 8}. Anything
    // else becomes 1.
    for (const auto& argument : call.arguments) {
        if (std::holds_alternative<int64_t>(argument)) types.push_back(8);
        else if (std::holds_alternative<double>(argument)) types.push_back(12);
        else if (std::holds_alternative<std::string>(argument)) types.push_back(18);
        else types.push_back(1);
    }
    // Clearing first ensures that the identifier returned below belongs to this call and not to an
    // earlier line.
    manager.GetErrorObject()->Clear();
    const vm::Dispatch d = vm::ChooseSyntax(Tables(), call.name, types);
    if (d.answer != vm::DispatchAnswer::Ready) return {"not ready", 0};
    const vm::HandlerAnswer answer = vm::CallHandler(d, call, static_cast<cabi::ComponentProxy*>(&manager));
    return {answer.text, manager.GetErrorObject()->GetErrorId()};
}

void ManagerWithRoot::SetUp() {
    root = ::testing::TempDir() + "chart_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    setenv("RAZORA_ROOT", root.c_str(), 1);
    manager = NewManager();
}

void ManagerWithRoot::TearDown() {
    manager->Destroy();
    unsetenv("RAZORA_ROOT");
}

}  // namespace chart_test
