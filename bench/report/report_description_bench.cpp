// Loads and writes back a version-61 description of 40 blocks of 50
// controls (one in ten of type 28). Beside it, in the same run, uncompress
// (ncompress) decompresses the same plain record, compressed once by
// compress; its time includes starting the process. The peak resident size
// is printed at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_description.h"
#include "report/elements/report_object.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

// That makes 40 * 50 = 2,000 controls. The name patterns in Sample have room for 260 blocks and
// 100 controls per block before a digit runs over.
constexpr int kBlocks = 40, kControls = 50;

// The encoded description and its plain record.
struct Description {
    std::vector<uint8_t> encoded, plain;
};

// Built once, on the first call. It also creates the allocator and sets up the value conversions,
// so a benchmark must call it before it makes a report of its own, as both loading benchmarks do.
const Description& Sample() {
    static const Description description = [] {
        frame::CreateDefaultAllocator();
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        auto* report = new report::ReportObject();
        report->SetName(u"GRAND");
        report->sourceKind = 1;
        report->sourceName = u"CLIENT";
        for (int b = 0; b < kBlocks; ++b) {
            auto* block = new report::BlockObject(report);
            // A letter and a digit keep the block names distinct: block 0 is BLOCA0, block 25
            // BLOCZ0, block 26 BLOCA1 and block 39 BLOCN1.
            block->SetName((u"BLOC" + std::u16string(1, char16_t(u'A' + b % 26)) + char16_t(u'0' + b / 26)).c_str());
            block->typeCode = 4;
            report->AppendBlock(block);
            for (int c = 0; c < kControls; ++c) {
                auto* control = new report::ControlObject(report, block);
                // Two digits, CHAMP00 to CHAMP49. The names start again in each block, so they are
                // unique only within one.
                control->SetName((u"CHAMP" + std::u16string(1, char16_t(u'0' + c / 10)) + char16_t(u'0' + c % 10)).c_str());
                // Controls 0, 10, 20, 30 and 40 get type 28: five per block, 200 in all.
                control->typeCode = c % 10 == 0 ? 28 : 14;
                control->caption = u"Libell\u00e9 du champ";
                control->displayedItem = u"CLIENT.NOM";
                control->rect = {double(c), double(c) + 4.5, 10, 60};
                block->AppendControl(control);
            }
        }
        Description out;
        report::WriteReportDescription(*report, out.encoded);
        report->Release();
        CXMemoryStream stream(1, 0, 64);
        // The encoded bytes go through a stream and Decode to get the plain record, so both forms
        // describe the same report. The plain bytes are copied out because the buffer belongs to
        // the stream, which ends with this function.
        stream.WriteEncoded(out.encoded.data(), uint32_t(out.encoded.size()));
        stream.Decode();
        out.plain.assign(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
        return out;
    }();
    return description;
}

void BM_LoadDescription(benchmark::State& state) {
    const Description& d = Sample();
    for (auto _ : state) {
        // Every pass starts from an empty report and a stream filled with the encoded bytes.
        // Unlike Sample, it makes no Decode call of its own; the stream goes to
        // ReadReportDescription as it is. Creating and releasing the report are part of the time.
        auto* report = new report::ReportObject();
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(d.encoded.data(), uint32_t(d.encoded.size()));
        benchmark::DoNotOptimize(report::ReadReportDescription(*report, nullptr, stream));
        report->Release();
    }
    state.counters["encoded bytes"] = double(d.encoded.size());
    state.counters["plain bytes"] = double(d.plain.size());
}
BENCHMARK(BM_LoadDescription)->Unit(benchmark::kMillisecond);

// Does the same load as BM_LoadDescription and then writes the report out, so the difference
// between the two times is roughly the cost of writing. The bytes written are not compared with
// the sample.
void BM_LoadAndWriteBack(benchmark::State& state) {
    const Description& d = Sample();
    for (auto _ : state) {
        auto* report = new report::ReportObject();
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(d.encoded.data(), uint32_t(d.encoded.size()));
        report::ReadReportDescription(*report, nullptr, stream);
        std::vector<uint8_t> again;
        report::WriteReportDescription(*report, again);
        benchmark::DoNotOptimize(again.data());
        report->Release();
    }
}
BENCHMARK(BM_LoadAndWriteBack)->Unit(benchmark::kMillisecond);

void BM_UncompressPlainRecord(benchmark::State& state) {
    const Description& d = Sample();
    // The process id keeps two runs at the same time from sharing a file.
    const std::string base = "/tmp/razora-description-bench-" + std::to_string(getpid());
    // The stream is a temporary, closed at the end of this statement, so the whole record is on
    // disk before compress reads it.
    std::ofstream(base, std::ios::binary).write(reinterpret_cast<const char*>(d.plain.data()), std::streamsize(d.plain.size()));
    // The -f option makes compress go ahead even if the output exists or would not be smaller. On
    // success it replaces the plain file with the .Z file, which is why only that one is removed
    // at the end.
    if (std::system(("compress -f " + base).c_str()) != 0) {
        state.SkipWithError("compress (ncompress) failed");
        return;
    }
    // With -c the output goes to standard output and the .Z file stays, so every pass can read it
    // again.
    const std::string command = "uncompress -c " + base + ".Z > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("uncompress failed");
    std::remove((base + ".Z").c_str());
}
BENCHMARK(BM_UncompressPlainRecord)->Unit(benchmark::kMillisecond);

// Its one instance is a global, so the destructor prints after main has returned, when all
// benchmarks are done. RUSAGE_SELF leaves out the child processes, so compress and uncompress
// don't count.
struct PeakPrinter {
    ~PeakPrinter() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident size: %ld KiB\n", usage.ru_maxrss);
    }
} gPeak;

}  // namespace
