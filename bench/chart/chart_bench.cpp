// Chart benchmarks: a 6-slice pie with labels and a legend drawn and saved
// as PNG, charts per second, beside gnuplot drawing the same pie with
// circle arcs into a PNG of the same size in the same run; a 12-point
// column chart (with the system's GradientFill and without it) beside
// gnuplot's boxes through pngcairo and through png; a million
// grAjouteDonnée through the script dispatch; 10,000 pairs of parameter
// saves and loads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "abi/component_proxy.h"
#include "chart/component/chart_manager.h"
#include "chart/component/chart_tables.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/system/pseudo_modules.h"
#include "vm/binding/script_dispatch.h"
#include "vm/binding/vm_host.h"
#include "vm/host/call_script.h"
#include "vm/host/handler_call.h"

extern "C" void* pQueryProxy(uint32_t id);

namespace {

constexpr double kValues[6] = {12, 30, 7.5, 50, 21, 9};
const char16_t* kLabels[6] = {u"Nord", u"Sud", u"Est", u"Ouest", u"Centre", u"Outre-mer"};

std::string Root() {
    static const std::string root = [] {
        std::string folder = std::filesystem::temp_directory_path().string() + "/razora-chart-bench";
        std::filesystem::create_directories(folder);
        setenv("RAZORA_ROOT", folder.c_str(), 1);
        return folder;
    }();
    return root;
}

chart::ChartManager* NewManager() {
    auto* object = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    object->SetVMHost(&vm::TheVMHost());
    object->Start();
    return static_cast<chart::ChartManager*>(object);
}

void BM_PieToPng(benchmark::State& state) {
    Root();
    platform::gdi::EnableJournal(false);
    chart::ChartManager* manager = NewManager();
    manager->CreateChart(u"ventes", 0, false);
    for (int i = 0; i < 6; ++i) {
        manager->SetValue(u"ventes", 1, true, 0, kValues[i]);
        manager->SetCategoryLabel(u"ventes", i + 1, kLabels[i]);
    }
    manager->SetTitle(u"ventes", u"Ventes 2026", -1);
    manager->SetLabelFlag(u"ventes", 1, true);
    manager->SetLabelFlag(u"ventes", 2, true);
    (*manager->Charts().Find(u"ventes"))->SetLegendPosition(1);
    manager->SetBitmapDestination(u"ventes", u"\\Graphes\\ventes.png");
    for (auto _ : state) manager->Draw(u"ventes");
    state.counters["charts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    manager->Destroy();
    platform::gdi::EnableJournal(true);
}
BENCHMARK(BM_PieToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// gnuplot draws the six slices as circle arcs with the same labels.
void BM_GnuplotPie(benchmark::State& state) {
    const std::string root = Root();
    const std::string data = root + "/pie.dat";
    const std::string script = root + "/pie.gp";
    FILE* out = std::fopen(data.c_str(), "w");
    double total = 0;
    for (double v : kValues) total += v;
    double start = 90;
    for (int i = 0; i < 6; ++i) {
        const double sweep = kValues[i] / total * 360;
        std::fprintf(out, "0 0 1 %f %f %d\n", start - sweep, start, i + 1);
        start -= sweep;
    }
    std::fclose(out);
    out = std::fopen(script.c_str(), "w");
    std::fprintf(out,
                 "set terminal pngcairo size 639,479\nset output '%s/gnuplot.png'\nset size ratio -1\n"
                 "unset border\nunset tics\nunset key\nset title 'Ventes 2026'\nset style fill solid 1.0\n"
                 "plot [-1.5:1.5][-1.1:1.1] '%s' using 1:2:3:4:5:6 with circles lc variable\n",
                 root.c_str(), data.c_str());
    std::fclose(out);
    const std::string command = "gnuplot " + script + " 2>/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("gnuplot did not run");
    state.counters["charts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GnuplotPie)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr double kMonths[12] = {12, 30, 7.5, 50, 21, 9, 33, 41, 18, 27, 45, 15};

// grHisto with category labels, axis titles and value labels; the
// argument says whether coredll.DLL offers GradientFill.
void BM_ColumnsToPng(benchmark::State& state) {
    Root();
    platform::gdi::EnableJournal(false);
    platform::pseudo_modules::SetPresent(u"coredll.DLL", state.range(0) != 0);
    chart::ChartManager* manager = NewManager();
    manager->CreateChart(u"mois", 1, false);
    static const char16_t* kMonthNames[12] = {u"jan", u"fév", u"mar", u"avr", u"mai", u"jun",
                                              u"jul", u"aoû", u"sep", u"oct", u"nov", u"déc"};
    for (int i = 0; i < 12; ++i) {
        manager->SetValue(u"mois", 1, true, 0, kMonths[i]);
        manager->SetCategoryLabel(u"mois", i + 1, kMonthNames[i]);
    }
    manager->SetTitle(u"mois", u"Ventes 2026", -1);
    manager->SetLabelFlag(u"mois", 0, true);
    manager->SetAxisTitle(u"mois", u"Mois", 1);
    manager->SetAxisTitle(u"mois", u"k€", 2);
    manager->SetBitmapDestination(u"mois", u"\\Graphes\\mois.png");
    for (auto _ : state) manager->Draw(u"mois");
    state.counters["charts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    manager->Destroy();
    platform::pseudo_modules::SetPresent(u"coredll.DLL", true);
    platform::gdi::EnableJournal(true);
}
BENCHMARK(BM_ColumnsToPng)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// gnuplot draws the same twelve boxes with labels, titles and values; the
// argument picks the terminal: 1 pngcairo, 0 png.
void BM_GnuplotColumns(benchmark::State& state) {
    const std::string root = Root();
    const std::string data = root + "/columns.dat";
    const std::string script = root + "/columns.gp";
    FILE* out = std::fopen(data.c_str(), "w");
    for (int i = 0; i < 12; ++i) std::fprintf(out, "%d %g m%d\n", i + 1, kMonths[i], i + 1);
    std::fclose(out);
    out = std::fopen(script.c_str(), "w");
    std::fprintf(out,
                 "set terminal %s size 639,479\nset output '%s/gnuplot-columns.png'\nset title 'Ventes 2026'\n"
                 "set xlabel 'Mois'\nset ylabel 'k'\nunset key\nset style fill solid 1.0 border -1\n"
                 "set boxwidth 0.8\nset yrange [0:*]\n"
                 "plot '%s' using 1:2:xtic(3) with boxes, '' using 1:2:2 with labels offset 0,1\n",
                 state.range(0) ? "pngcairo" : "png", root.c_str(), data.c_str());
    std::fclose(out);
    const std::string command = "gnuplot " + script + " 2>/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("gnuplot did not run");
    state.counters["charts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GnuplotColumns)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddDataThroughTheDispatch(benchmark::State& state) {
    chart::ChartManager* manager = NewManager();
    manager->CreateChart(u"d", 1, false);
    vm::ComponentTables tables;
    tables.number = chart::kComponent;
    tables.functions = chart::kScriptFunctions;
    tables.functionCount = chart::kScriptFunctionCount;
    const vm::CallScript script = vm::ParseCallScript("grAjouteDonnée(\"d\", 1, 2.5)");
    const vm::ScriptCall& call = script.calls[0];
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            const vm::Dispatch d = vm::ChooseSyntax(tables, call.name, {18, 8, 12});
            benchmark::DoNotOptimize(vm::CallHandler(d, call, static_cast<cabi::ComponentProxy*>(manager)));
        }
        state.PauseTiming();
        manager->DeleteSeries(u"d", 0);
        state.ResumeTiming();
    }
    state.counters["calls/s"] =
        benchmark::Counter(double(state.iterations()) * 1000000, benchmark::Counter::kIsRate);
    manager->Destroy();
}
BENCHMARK(BM_AddDataThroughTheDispatch)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ParameterSaveAndLoad(benchmark::State& state) {
    chart::ChartManager* manager = NewManager();
    manager->CreateChart(u"p", 0, false);
    manager->SetTitle(u"p", u"Ventes 2026", -1);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            const std::u16string text = manager->SaveParameters(u"p");
            benchmark::DoNotOptimize(manager->LoadParameters(u"p", text.c_str()));
        }
    }
    state.counters["pairs/s"] = benchmark::Counter(double(state.iterations()) * 10000, benchmark::Counter::kIsRate);
    manager->Destroy();
}
BENCHMARK(BM_ParameterSaveAndLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
