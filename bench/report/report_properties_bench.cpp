// Property reads and writes through the element adapter's slots, as the VM
// makes them: Valeur, X and PoliceGras on controls and on a group of two,
// ten million operations in all. Beside it, in the same run, Lua 5.4 makes
// as many field reads and writes through __index and __newindex functions
// that dispatch by property number.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "abi/element_adapter.h"
#include "frame/errors/xerror.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "report/elements/block_object.h"
#include "report/elements/control_group.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

// One write and one read make two operations, so the loops step by 2 and run 5,000,000 pairs. The
// Lua program gets the same number as its argument.
constexpr int64_t kOperations = 10'000'000;
// These numbers are repeated by hand at the top of the Lua program; change both together.
enum : uint32_t { kValue = 0, kX = 6, kFontBold = 38 };

void BM_ElementAdapterProperties(benchmark::State& state) {
    frame::CreateDefaultAllocator();
    values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    auto* report = new report::ReportObject();
    // The group name is given to the report and to both controls; FindGroup below looks it up by
    // that name.
    report->groupNames = u"g";
    auto* block = new report::BlockObject(report);
    report->AppendBlock(block);
    for (const char16_t* name : {u"A", u"B"}) {
        auto* control = new report::ControlObject(report, block);
        control->SetName(name);
        control->typeCode = 14;
        control->valueKind = 1;
        control->groupNames = u"g";
        block->AppendControl(control);
    }
    // The first adapter reaches control A alone, the second the group of A and B, so a write
    // through the second concerns two controls.
    cabi::ElementAdapter* adapters[] = {block->ControlAt(0)->Adapter(), report->FindGroup(u"g")->Adapter()};
    const uint32_t properties[] = {kValue, kX, kFontBold};
    CXError error;
    CXValue cell;
    for (auto _ : state) {
        for (int64_t i = 0; i < kOperations; i += 2) {
            // The target changes with every pair and the property with every second pair. For i =
            // 0, 2, 4, 6, 8, 10 this gives Valeur on the control, then on the group, X on each,
            // then PoliceGras on each; i = 12 starts again. The Lua loop uses the same shifts, so
            // both sides follow one sequence.
            cabi::ElementAdapter* adapter = adapters[(i >> 1) & 1];
            uint32_t property = properties[(i >> 2) % 3];
            // PoliceGras takes a flag, which is 8 or 0 here and not 1 or 0: i = 8 sets it and i =
            // 20 clears it. The other two take a double from 0 to 1022, always even because i is
            // even.
            if (property == kFontBold)
                CXValue::SetType1(&cell, uint32_t(i & 8));
            else
                CXValue::SetType12(&cell, double(i & 1023));
            // One cell serves both calls: the read overwrites what was written, and the next pass
            // sets it again before use. The error object is not looked at, so a refused property
            // would still be counted.
            adapter->SetPropertyByIndex(property, &cell, &error);
            adapter->GetPropertyByIndex(property, &cell, &error);
        }
        benchmark::DoNotOptimize(cell);
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
    // The adapters are released before the report whose elements they stand for.
    for (cabi::ElementAdapter* adapter : adapters) adapter->Release();
    report->Release();
}
BENCHMARK(BM_ElementAdapterProperties)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same shape in Lua: two objects (one forwarding to two members), three
// properties, a setter and a getter per operation pair.
const char kLuaProgram[] = R"(
local VALUE, X, BOLD = 0, 6, 38
local function control() return {fields = {[VALUE] = 0, [X] = 0.0, [BOLD] = false}} end
local getters, setters = {}, {}
getters[VALUE] = function(f) return f[VALUE] end
getters[X] = function(f) return f[X] end
getters[BOLD] = function(f) return f[BOLD] end
setters[VALUE] = function(f, v) f[VALUE] = tonumber(v) end
setters[X] = function(f, v) f[X] = v end
setters[BOLD] = function(f, v) f[BOLD] = v and true or false end
local element = {
  __index = function(t, k) return getters[k](rawget(t, "fields")) end,
  __newindex = function(t, k, v) setters[k](rawget(t, "fields"), v) end,
}
local group = {
  __index = function(t, k) return getters[k](rawget(t, "members")[1].fields) end,
  __newindex = function(t, k, v) for _, m in ipairs(rawget(t, "members")) do setters[k](m.fields, v) end end,
}
local a, b = setmetatable(control(), element), control()
local g = setmetatable({members = {a, b}}, group)
local objects, properties = {a, g}, {VALUE, X, BOLD}
local n, v = tonumber(arg[1]), nil
local start = os.clock()
for i = 0, n - 1, 2 do
  local o = objects[(i >> 1) % 2 + 1]
  local p = properties[(i >> 2) % 3 + 1]
  if p == BOLD then o[p] = (i & 8) ~= 0 else o[p] = (i & 1023) * 1.0 end
  v = o[p]
end
io.write(string.format("%.6f", os.clock() - start))
)";

void BM_Lua54MetatableProperties(benchmark::State& state) {
    std::string path = "/tmp/bench_report_properties.lua";
    // The program is written out again on each run, so the file in /tmp always follows the text
    // above.
    if (FILE* out = std::fopen(path.c_str(), "w")) {
        std::fputs(kLuaProgram, out);
        std::fclose(out);
    }
    std::string command = "lua5.4 " + path + " " + std::to_string(kOperations);
    for (auto _ : state) {
        FILE* run = popen(command.c_str(), "r");
        if (!run) {
            state.SkipWithError("lua5.4 did not start");
            return;
        }
        // The buffer is zeroed and the read stops one byte short of its size, so the text always
        // ends in a null character for std::stod.
        char text[64] = {};
        size_t got = std::fread(text, 1, sizeof text - 1, run);
        // pclose is evaluated first, so the child is always waited for. Empty output counts as a
        // failure too, since std::stod throws when it finds no number.
        if (pclose(run) != 0 || got == 0) {
            state.SkipWithError("lua5.4 failed");
            return;
        }
        // The program measures its own loop with os.clock, which is CPU time, so starting Lua and
        // compiling the script are left out.
        state.SetIterationTime(std::stod(text));
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_Lua54MetatableProperties)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
