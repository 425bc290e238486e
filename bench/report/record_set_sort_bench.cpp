// A record-set report sorted on two criteria, a folded text ascending and
// an integer descending, over 1,000,000 rows of an SQLite data file:
// loading and sorting (the source's opening), reading every record back
// with both items, records per second and the peak memory. Beside it, in
// the same run, Python's sqlite3 reads the same rows with the same ORDER BY
// (record_set_sort.py); both orders are folded into one checksum, which
// must agree.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "abi/database_context.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"
#include "vm/reports/database_manager_object.h"

namespace {

constexpr int64_t kRows = 1'000'000;
const std::string kScript = RAZORA_SOURCE_DIR "/bench/report/record_set_sort.py";

// Folds one number into a running total, so order matters: from 0, the numbers 1 then 2 give
// 1,000,005, but 2 then 1 give 2,000,007. The product can need about 81 bits, hence the 128-bit
// step. A negative number wraps by 2^64, a multiple of the modulus, so the remainder is the
// mathematical one.
uint64_t Checksum(uint64_t total, int64_t number) {
    constexpr uint64_t kModulus = uint64_t(1) << 61;
    return uint64_t((static_cast<unsigned __int128>(total) * 1000003 + uint64_t(number)) % kModulus);
}

// On Linux ru_maxrss is in KiB. It is the peak of the whole process so far, not of one benchmark.
long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The device root with the data file, made once for both sides.
const std::string& DataRoot() {
    static const std::string root = [] {
        std::string base = std::filesystem::temp_directory_path() / "razora-bench-records-XXXXXX";
        // mkdtemp writes the final name into base itself, so it needs a writable buffer and a
        // template that ends in six X characters.
        const char* made = mkdtemp(base.data());
        std::string path = made ? made : "";
        std::filesystem::create_directories(path + "/Razora");
        const std::string command =
            "/usr/bin/python3 " + kScript + " make " + path + "/Razora/Bench.db " + std::to_string(kRows);
        // An empty root marks the failure. It is kept like any other result, so both benchmarks
        // skip and the script is not tried again.
        if (std::system(command.c_str()) != 0) path.clear();
        return path;
    }();
    return root;
}

// Set by the report benchmark and compared by the Python one, so the report benchmark has to run
// first. With the Python one run alone this stays 0 and same_order doesn't report a match.
uint64_t gReportChecksum = 0;

void BM_RecordSetSortedOnTwoCriteria(benchmark::State& state) {
    if (DataRoot().empty()) return state.SkipWithError("the data file was not made");
    // The root is set before the data path, which is given relative to it and must name the file
    // that DataRoot made.
    setenv("RAZORA_ROOT", DataRoot().c_str(), 1);
    frame::CreateDefaultAllocator();
    values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
    vm::SetDataFilePath(u"\\Razora\\Bench.db");
    cabi::DatabaseContext* context = vm::NewDatabaseContext();
    double loading = 0, reading = 0;
    for (auto _ : state) {
        auto* report = new report::ReportObject();
        report->SetName(u"TRI");
        report->sourceKind = 5;
        report->sourceName = u"T";
        // The last field is the direction: 1 sorts T.NOM ascending, 0 sorts T.NUM descending
        // within equal names.
        report->sortList = {{u"T.NOM", u"", 1}, {u"T.NUM", u"", 0}};
        report::DataSource* source = report::CreateDataSource(5, report, nullptr, context, nullptr);
        const auto start = std::chrono::steady_clock::now();
        // Opening loads and sorts the rows, so this call alone makes up the loading time. If it
        // returns 0 no record is read, and the row count below turns that into a skip.
        const uint32_t opened = source->Open(nullptr, 0);
        const auto loaded = std::chrono::steady_clock::now();
        uint64_t checksum = 0;
        int64_t records = 0;
        CXValue number, name;
        for (uint32_t found = opened ? source->ReadFirst() : 0; found; found = source->ReadNext(1)) {
            // T.NOM doesn't enter the checksum, but fetching it counts in the reading time. The
            // order is judged by T.NUM alone.
            source->GetItemValue(u"T.NOM", &name);
            source->GetItemValue(u"T.NUM", &number);
            int32_t value = 0;
            CXValue::ConvertTo(&number, 8);
            CXValue::nGetInt32(&number, &value);
            checksum = Checksum(checksum, value);
            ++records;
        }
        const auto read = std::chrono::steady_clock::now();
        source->Close();
        // The source was created with a pointer to the report, so it is closed and deleted before
        // the report is released.
        source->DeleteThis(1);
        report->Release();
        if (records != kRows) return state.SkipWithError("the report did not read every row");
        loading = std::chrono::duration<double>(loaded - start).count();
        reading = std::chrono::duration<double>(read - loaded).count();
        // Only opening and reading count; creating the report and tearing it down stay outside.
        state.SetIterationTime(loading + reading);
        gReportChecksum = checksum;
    }
    context->Release();
    state.counters["load_sort_s"] = loading;
    state.counters["read_back_s"] = reading;
    state.counters["records_per_s"] = double(kRows) / (loading + reading);
    state.counters["peak_KiB"] = double(PeakKiB());
    // Counters are doubles, exact for whole numbers only up to 2^53, while the checksum can reach
    // 2^61. The last six digits survive and can be compared by eye.
    state.counters["checksum_low"] = double(gReportChecksum % 1000000);
}
BENCHMARK(BM_RecordSetSortedOnTwoCriteria)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_PythonSqliteSameOrder(benchmark::State& state) {
    if (DataRoot().empty()) return state.SkipWithError("the data file was not made");
    const std::string command = "/usr/bin/python3 " + kScript + " read " + DataRoot() + "/Razora/Bench.db";
    double seconds = 0, peak = 0;
    unsigned long long rows = 0, checksum = 0;
    for (auto _ : state) {
        FILE* run = popen(command.c_str(), "r");
        if (!run) return state.SkipWithError("python3 did not start");
        // The script prints seconds, peak, row count and checksum in this order. The time reported
        // is the one it prints, not the time this process waits.
        const int got = std::fscanf(run, "%lf %lf %llu %llu", &seconds, &peak, &rows, &checksum);
        // pclose stands first in the test so that the pipe is closed and the child waited for even
        // when fewer than four values were read.
        if (pclose(run) != 0 || got != 4) return state.SkipWithError("python3 failed");
        state.SetIterationTime(seconds);
    }
    state.counters["records_per_s"] = double(rows) / seconds;
    state.counters["peak_KiB"] = peak;
    state.counters["checksum_low"] = double(checksum % 1000000);
    // Compares the full checksums, not the six digits shown.
    state.counters["same_order"] = gReportChecksum == checksum ? 1 : 0;
    // Deletes the data file, while DataRoot goes on returning the same path. A benchmark that
    // needs the file must therefore be registered before this one.
    std::filesystem::remove_all(DataRoot());
}
BENCHMARK(BM_PythonSqliteSameOrder)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
