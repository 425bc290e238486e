// Recording and replay of page commands: 10,000 pages of 25 text and 25
// line commands each, recorded with the print thread held back, then
// replayed by the print thread onto a recording destination that counts
// what reaches it. Reports commands per second each way and the peak
// resident memory (the whole queue is held before the replay).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "frame/text/xstring.h"
#include "print/engine/destination_factory.h"
#include "print/engine/page_command.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_thread.h"
#include "tests/print/recording_destination.h"

namespace {

// A page records 2 * 25 + 1 = 51 commands, the last being its page break, so one run queues 10,000
// * 51 = 510,000. BM_RecordAndReplay works out its rates from the same formula, so it must change
// whenever RecordPages records a different mix.
constexpr int kPages = 10000;
constexpr int kPairsPerPage = 25;

// Atomic because the print thread adds to it during the replay while the benchmark thread resets
// and reads it.
std::atomic<uint64_t> gReached{0};

class CountingDestination final : public printtest::RecordingDestination {
public:
    using RecordingDestination::RecordingDestination;
    // Only text with at least one character counts, so a command replayed with its string lost
    // would show as a lower total.
    uint32_t PrintText(const CXString* text, int32_t, int32_t, CXArray*) override {
        gReached += uint64_t(text->GetLength() > 0);
        return 1;
    }
    // The recorded lines all start at x = 10.0 and so pass this test; if each text and each line
    // arrives once, the total is 10,000 * 50 = 500,000. Page breaks add nothing.
    void DrawSegment(double x1, double, double, double, double, uint32_t, int32_t) override {
        gReached += uint64_t(x1 >= 0.0);
    }
    uint32_t EndPage() override { return 1; }
    uint32_t StartPage() override { return RecordingDestination::StartPage(); }
};

cabi::OutputDestination* MakeCounting(int32_t kind, const print::DestinationRequest& request) {
    return new CountingDestination(kind, request.name);
}

// VmHWM is the kernel's high-water mark in KiB for the whole life of the process, so it never
// falls and includes whatever ran earlier. The result is 0.0 when the status file can't be opened
// or has no such line.
double PeakResidentMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kib = 0.0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atof(line + 6);
    std::fclose(status);
    return kib / 1024.0;
}

// The second argument of BeginRecording equals the number of Add calls that follow: 5 for the
// text, 7 for the line, 0 for the page break. Keep them in step when adding an argument, and
// finish each command before beginning the next.
void RecordPages(print::PrintController& job) {
    const CXString text(u"Ligne de texte de la page, avec quelques mots");
    for (int page = 0; page < kPages; ++page) {
        for (int pair = 0; pair < kPairsPerPage; ++pair) {
            print::PageCommand* line = job.BeginRecording(print::OpText, 5);
            line->AddText(text);
            line->AddInteger(0);
            line->AddInteger(1);
            line->AddReal(10.0);
            line->AddReal(5.0 * pair);
            job.FinishRecording();
            print::PageCommand* rule = job.BeginRecording(print::OpLine, 7);
            rule->AddReal(10.0);
            rule->AddReal(5.0 * pair);
            rule->AddReal(200.0);
            rule->AddReal(5.0 * pair);
            rule->AddReal(0.5);
            rule->AddColour(0);
            rule->AddInteger(0);
            job.FinishRecording();
        }
        job.BeginRecording(print::OpPageBreak, 0);
        job.FinishRecording();
    }
}

void BM_RecordAndReplay(benchmark::State& state) {
    printtest::Use({});
    // Registered before the job exists, so that the job's destination is built by MakeCounting.
    print::RegisterDestinationConstructor(print::kGenericPrinterKind, MakeCounting);
    for (auto _ : state) {
        gReached = 0;
        auto* job = new print::PrintController(nullptr, nullptr);
        job->SetDestinationCode(0);
        job->OpenDocument(0, 0, u"Banc", 0);
        job->SetThreaded(0);
        const auto recordStart = std::chrono::steady_clock::now();
        RecordPages(*job);
        const auto recordEnd = std::chrono::steady_clock::now();
        // Read after recording and before the print thread starts, while the queue still holds
        // every command.
        const double peak = PeakResidentMiB();
        job->SetThreaded(1);
        const auto replayStart = std::chrono::steady_clock::now();
        job->StartPrintThread();
        // The wait belongs to the timed span: StartPrintThread only sets the replay going, and
        // gReached is complete only once the thread is done.
        job->WaitPrintThread();
        const auto replayEnd = std::chrono::steady_clock::now();

        const double commands = double(kPages) * (2 * kPairsPerPage + 1);
        const double recordSeconds = std::chrono::duration<double>(recordEnd - recordStart).count();
        const double replaySeconds = std::chrono::duration<double>(replayEnd - replayStart).count();
        state.counters["recorded_per_s"] = commands / recordSeconds;
        state.counters["replayed_per_s"] = commands / replaySeconds;
        state.counters["peak_MiB"] = peak;
        state.counters["reached"] = double(gReached.load());
        job->EndPrinting();
        // The job is given up through RequestDelete rather than a delete here, and the print
        // threads are joined before the next iteration could reset gReached.
        job->RequestDelete();
        print::JoinPrintThreads(10000);
    }
}

BENCHMARK(BM_RecordAndReplay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
