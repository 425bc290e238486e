// The print thread: it replays the print job's queued page commands onto the
// current destination, one command at a time under the replay lock, and ends
// when it has caught up with the queue, at the end of the document, or when
// the job stops or fails. A later recording starts a new thread at the
// replay index. Every print thread is kept until it has ended, so that the
// library can wait for them before it unloads.
#pragma once
#include <cstdint>

namespace print {

class PageCommand;
class PrintController;

class PrintThread {
public:
    static uint32_t ReplayCommand(PrintController& job, int32_t index, PageCommand* command);
    static void RunCommand(PrintController& job, int32_t index, PageCommand* command);
    static uint32_t Run(PrintController& job);
};

// Waits for every print thread still running (at most `timeoutMs` in all)
// and forgets the ended ones; 1 when none is left.
uint32_t JoinPrintThreads(uint32_t timeoutMs);
// Print threads started and not yet joined.
uint32_t LivePrintThreadCount();

}  // namespace print
