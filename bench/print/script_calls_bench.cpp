// Print script calls through their stubs, as the VM makes them, to the
// text-file destination under the virtual clock (so the print job's 10 ms
// polls do not count): 20,000 iImprime lines with font sequences inside,
// 2,000 iImprimeZone of 500 characters, 5,000 iCadre and 5,000 iTrait.
// Reports the calls per second on the caller's thread, the commands the
// print thread replayed per second and the iFinImprime latency; then
// reportlab draws the same work into a PDF (reportlab_same_work.py).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "abi/call_record.h"
#include "abi/component_proxy.h"
#include "platform/system/clock_control.h"
#include "print/component/print_proxy.h"
#include "print/component/print_tables.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "tests/print/result_taker.h"
#include "vm/binding/vm_host.h"

extern "C" void* pQueryProxy(uint32_t id);

namespace {

// Together these make 20,000 + 2,000 + 2 * 5,000 = 32,000 timed calls, as each shape step calls
// both iCadre and iTrait.
constexpr int kLines = 20000;
constexpr int kZones = 2000;
constexpr int kShapes = 5000;

// Syntax numbers count from 1, so syntax 2 reads syntaxes[1]. An unknown name gives nullptr, which
// Call would invoke unchecked; the names and syntax numbers used below must exist in
// kScriptFunctions.
cabi::Handler Handler(const char* french, uint32_t syntax) {
    for (const auto& function : print::kScriptFunctions)
        if (std::strcmp(function.french, french) == 0) return function.syntaxes[syntax - 1].handler;
    return nullptr;
}

struct Caller {
    print::PrintComponentProxy* proxy;
    printtest::ResultTaker results;
    // Arguments travel as untyped pointers: a string as the address of its first character, a
    // number as the address of its variable. The handler can't check their types, so order and
    // type must fit the chosen syntax, and the variables must outlive the call. The count in the
    // record comes from the vector's size.
    void Call(cabi::Handler handler, std::vector<void*> arguments) {
        cabi::CallRecord record{&results, 0, 0, 0, uint32_t(arguments.size())};
        handler(&record, static_cast<cabi::ComponentProxy*>(proxy), arguments.data());
    }
};

void ScriptCalls(benchmark::State& state) {
    const std::string root = (std::filesystem::temp_directory_path() / "razora-bench-script-calls").string();
    // Clears what an interrupted run may have left behind; the folder must exist and RAZORA_ROOT
    // must be set before the print component starts.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    setenv("RAZORA_ROOT", root.c_str(), 1);
    // SYSTEMTIME puts the day of the week third, before the day of the month: 4 is Thursday and 31
    // the day. The scope lasts until the function returns, so it covers every iteration, while the
    // timings below use steady_clock.
    platform::clock_control::VirtualClockScope clock(SYSTEMTIME{2026, 12, 4, 31, 12, 0, 0, 0});
    for (auto _ : state) {
        Caller caller{static_cast<print::PrintComponentProxy*>(pQueryProxy(60)), {}};
        caller.proxy->SetVMHost(&vm::TheVMHost());
        caller.proxy->Start();
        int32_t code = -1;
        std::u16string file = u"\\bench.txt";
        // The destination is chosen before the first print call and outside the timed span.
        caller.Call(Handler("iDestination", 2), {&code, file.data()});
        // Handlers are looked up once here, which keeps the name search out of the time per call.
        const cabi::Handler print = Handler("iImprime", 2);
        const cabi::Handler zone = Handler("iImprimeZone", 1);
        const cabi::Handler frame = Handler("iCadre", 2);
        const cabi::Handler line = Handler("iTrait", 2);
        // The literal is split after \x02 because a hex escape takes every hex digit that follows:
        // joined to F0 it would read as the single character \x02F0.
        std::u16string text = u"Ligne \x1bVX\x02" u"F0\x1b avec une police \x1bVX\x02" u"F0\x1b et la suite";
        std::u16string long_text(500, u'a');
        // Spaces fall at 5, 11, 17 and so on up to 497, which gives words of five letters and
        // places where the zone can break its lines.
        for (size_t i = 5; i < long_text.size(); i += 6) long_text[i] = u' ';
        double x1 = 10, y1 = 20, x2 = 100, y2 = 60, thickness = 0.5;
        double zx1 = 10, zy1 = 10, zx2 = 190, zy2 = 270;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLines; ++i) caller.Call(print, {text.data()});
        for (int i = 0; i < kZones; ++i) caller.Call(zone, {long_text.data(), &zx1, &zy1, &zx2, &zy2});
        for (int i = 0; i < kShapes; ++i) {
            caller.Call(frame, {&x1, &y1, &x2, &y2, &thickness});
            caller.Call(line, {&x1, &y1, &x2, &y2, &thickness});
        }
        const auto recorded = std::chrono::steady_clock::now();
        print::PrintController* job = caller.proxy->Service()->CurrentJob();
        // The job and its count are read before iFinImprime, while the job is still the current
        // one.
        const int32_t queued = job->GetCommandCount();
        caller.Call(Handler("iFinImprime", 1), {});
        const auto ended = std::chrono::steady_clock::now();
        const double callSeconds = std::chrono::duration<double>(recorded - start).count();
        // The two spans share their start. Calls per second use only the time up to the last
        // iTrait, while the replay rate divides the queued count by the whole time including
        // iFinImprime, so slow calls lower it too.
        const double totalSeconds = std::chrono::duration<double>(ended - start).count();
        const int calls = kLines + kZones + 2 * kShapes;
        state.counters["calls_per_s"] = calls / callSeconds;
        state.counters["commands"] = queued;
        state.counters["commands_replayed_per_s"] = queued / totalSeconds;
        state.counters["end_printing_ms"] = std::chrono::duration<double, std::milli>(ended - recorded).count();
        caller.proxy->Destroy();
    }
    std::filesystem::remove_all(root);
}

BENCHMARK(ScriptCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

void Reportlab(benchmark::State& state) {
    for (auto _ : state) {
        // RAZORA_SOURCE_DIR must expand to a string literal, since the command is put together by
        // joining adjacent literals. The measured time includes starting Python; the child's work
        // shows in the wall time and not in this process's CPU time.
        const std::string command = "/usr/bin/python3 " RAZORA_SOURCE_DIR "/bench/print/reportlab_same_work.py";
        if (std::system(command.c_str()) != 0) state.SkipWithError("reportlab did not run");
    }
}

BENCHMARK(Reportlab)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
