// The print thread: it replays the print job's queued page commands onto the
// current destination, one command at a time under the replay lock, and ends
// when it has caught up with the queue, at the end of the document, or when
// the job stops or fails. A later recording starts a new thread at the
// replay index. Every print thread is kept until it has ended, so that the
// library can wait for them before it unloads.
#pragma once
#include <cstdint>

namespace cabi {
class OutputDestination;
}

namespace print {

class PageCommand;
class PrintController;

class PrintThread {
public:
    static uint32_t Run(PrintController& job);

private:
    // What one hold of the job lock reads before a command is replayed.
    struct ReplayState {
        bool stopped, failed, documentOpen;
        cabi::OutputDestination* destination;
    };

    // 0 ends the replay; `replayed` is set when the command ran to its end
    // on an open document, so that it can be retired.
    static uint32_t ReplayCommand(PrintController& job, PageCommand* command, bool& replayed);
    static bool RunCommand(PrintController& job, PageCommand& command, const ReplayState& state);
    // With the lock held: a replayed command still in its slot and not
    // kept leaves the queue for the recording side to delete.
    static void RetireReplayed(PrintController& job, int32_t index, PageCommand* command);
};

// Waits for every print thread still running (at most `timeoutMs` in all)
// and forgets the ended ones; 1 when none is left.
uint32_t JoinPrintThreads(uint32_t timeoutMs);
// Print threads started and not yet joined.
uint32_t LivePrintThreadCount();

}  // namespace print
