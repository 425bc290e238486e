/*
 * Replays a job's recorded commands on its destination from a thread of their own.
 * StartPrintThread makes a thread if the job has none running; Run then takes commands in order,
 * checks their cells, calls the handler listed for the opcode and retires what was replayed, until
 * it has caught up, the document ends or the job stops. The job lock guards the queue and the
 * flags but is released for destination calls. Thread handles are kept in one list under its own
 * lock, so that JoinPrintThreads can wait for the threads.
 */
#include "print/engine/print_thread.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

#include "abi/output_destination.h"
#include "frame/containers/xarray.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "platform/core/kernel_object.h"
#include "platform/system/synchronization.h"
#include "platform/system/threads.h"
#include "platform/system/time.h"
#include "platform/window/message_box_flags.h"
#include "print/engine/page_command.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_exceptions.h"

namespace print {
namespace {

// Threads started and not yet seen ended. Nothing here has a destructor to
// run at exit: static destructors may run before the library's detach, which
// joins these threads. The list lives on the heap only while it holds one.
constinit std::mutex gThreadsLock;
std::vector<HANDLE>* gThreads = nullptr;
static_assert(std::is_trivially_destructible_v<std::mutex>);

// A wait of zero milliseconds only asks whether the thread has ended. The handle is closed and
// dropped in the same step, so it cannot be closed twice.
void ForgetEndedThreads(std::vector<HANDLE>& handles) {
    std::erase_if(handles, [](HANDLE handle) {
        if (WaitForSingleObject(handle, 0) != WAIT_OBJECT_0) return false;
        CloseHandle(handle);
        return true;
    });
}

// Called with gThreadsLock held.
void KeepThreads(const std::vector<HANDLE>& handles) {
    // An empty input must not create the list, since a null gThreads is what tells
    // JoinPrintThreads that no thread is left.
    if (handles.empty()) return;
    if (!gThreads) gThreads = new std::vector<HANDLE>;
    gThreads->insert(gThreads->end(), handles.begin(), handles.end());
}

// Called with gThreadsLock held.
void ForgetEndedThreads() {
    if (!gThreads) return;
    ForgetEndedThreads(*gThreads);
    // An emptied list is deleted at once, which keeps null as the sign for "no threads".
    if (!gThreads->empty()) return;
    delete gThreads;
    gThreads = nullptr;
}

// Clears out ended threads before adding the new one, so the list does not grow with each thread a
// long session starts.
void KeepThread(HANDLE handle) {
    std::lock_guard guard(gThreadsLock);
    ForgetEndedThreads();
    KeepThreads({handle});
}

// The parameter is the job StartPrintThread passed as this. Run may delete that job before it
// returns, so nothing may touch it afterwards.
DWORD ThreadEntry(LPVOID parameter) { return PrintThread::Run(*static_cast<PrintController*>(parameter)); }

// Whether a command's cells are those its opcode records, so that no
// handler reads a cell that is not there.
bool CellMatches(const CommandArgument* cell, char letter) {
    // A missing cell fails like one of the wrong kind, which lets the callers ask for cell numbers
    // without a separate test.
    if (!cell) return false;
    switch (letter) {
        case 'i': return cell->Kind() == kCellInteger;
        case 'c': return cell->Kind() == kCellColour;
        case 'r': return cell->Kind() == kCellReal;
        case 't': return cell->Kind() == kCellText;
        case 'b': return cell->Kind() == kCellBytes;
        case 'o': return cell->Kind() == kCellOwned;
        case 's': return cell->Kind() == kCellShared;
        // For a cell with two forms, such as one that holds either a text or a number.
        case 'x': return cell->Kind() == kCellInteger || cell->Kind() == kCellText;
        default: return false;
    }
}

bool CellsMatch(const PageCommand& command, uint32_t first, const char* letters) {
    // Checks just the cells the letters name, starting at first. Further cells go unnoticed here,
    // so WellFormed compares the count as well.
    for (uint32_t i = 0; letters[i]; ++i)
        if (!CellMatches(command.Cell(first + i), letters[i])) return false;
    return true;
}

// Compares count and kinds with the opcode's entry in kOpcodes. A polygon is checked by its own
// count: for 3 points it needs 12 cells, with an integer in 0, real pairs in 1 to 6 and the tail
// from 7 on.
bool WellFormed(const PageCommand& command) {
    // The opcode must already be known to lie below kOpcodeCount; RunCommand tests that first.
    const OpcodeInfo& info = kOpcodes[command.Opcode()];
    if (command.Opcode() != OpPolygon)
        return command.CellCount() == std::char_traits<char>::length(info.cells) &&
               CellsMatch(command, 0, info.cells);
    if (!CellsMatch(command, 0, "i")) return false;
    // Held in 64 bits so that 2 * n + 6 cannot overflow: for n = 2147483647 the sum is 4294967300,
    // more than 32 bits can hold.
    const int64_t n = int32_t(command.Cell(0)->GetWord());
    if (n <= 0 || command.CellCount() != uint64_t(2 * n + 6)) return false;
    for (int64_t k = 0; k < n; ++k)
        if (!CellsMatch(command, uint32_t(2 * k + 1), "rr")) return false;
    return CellsMatch(command, uint32_t(2 * n + 1), kPolygonTail);
}

}  // namespace

// The cells of the command in replay. They never change once recorded, and
// the print thread took the command from the queue under the job lock, so
// they are read without it; the destination is called with no lock held.
class ReplayContext {
public:
    ReplayContext(PrintController& job, PageCommand& command) : job_(job), command_(command) {}

    int32_t I(uint32_t n) { return int32_t(Cell(n)->GetWord()); }
    uint32_t C(uint32_t n) { return uint32_t(Cell(n)->GetWord()); }
    double R(uint32_t n) { return Cell(n)->GetReal(); }
    const CXString* T(uint32_t n) { return Cell(n)->GetText(); }
    void* O(uint32_t n) { return Cell(n)->GetObject(); }

    PrintController& job_;
    PageCommand& command_;

private:
    const CommandArgument* Cell(uint32_t n) { return command_.Cell(n); }
};

namespace {

using Handler = void (*)(ReplayContext& r, cabi::OutputDestination& d);

constexpr uint32_t kNoOptions[8] = {};
constexpr uint32_t kNoReserved[6] = {};

void CreateFontHandler(ReplayContext& r, cabi::OutputDestination& d) {
    // Cell 3 holds either a face name or a number. If it reads as a text the font is made by name,
    // otherwise from the number.
    if (const CXString* face = r.T(3)) d.CreateNamedFont(r.I(0), r.I(1), r.C(2), face, r.C(4), r.C(5), 1);
    else d.CreateFont(r.I(0), r.I(1), r.C(2), r.C(3), r.C(4), r.C(5));
}

// Declared ahead because the handler table below names them, while their bodies need JobHandlers
// or stand after it.
void ResetDestinationHandler(ReplayContext& r, cabi::OutputDestination& d);
void TextHandler(ReplayContext& r, cabi::OutputDestination& d);
void SkipLinesHandler(ReplayContext& r, cabi::OutputDestination& d);
void PageBreakHandler(ReplayContext& r, cabi::OutputDestination& d);
void EndDocumentHandler(ReplayContext& r, cabi::OutputDestination& d);
void FlowElementHandler(ReplayContext& r, cabi::OutputDestination& d);
void FrameSimpleHandler(ReplayContext& r, cabi::OutputDestination& d);
void RtfZoneHandler(ReplayContext& r, cabi::OutputDestination& d);
void PolygonHandler(ReplayContext& r, cabi::OutputDestination& d);
void SettingsTextHandler(ReplayContext& r, cabi::OutputDestination& d);
void PageModeHandler(ReplayContext& r, cabi::OutputDestination& d);

void CreateDeviceFontHandler(ReplayContext& r, cabi::OutputDestination& d) {
    const CXString* face = r.T(2);
    // An empty face name is passed on as null, the same as no name.
    d.CreateFontFromDescription(r.I(0), 0, r.I(1), face && !face->IsEmpty() ? face->GetText() : nullptr, r.C(3),
                                r.C(4), r.C(5));
}

// Indexed by opcode.
constexpr Handler kReplayHandlers[kOpcodeCount] = {
    CreateFontHandler,
    ResetDestinationHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) { d.SetMargins(r.R(0), r.R(1), r.R(2), r.R(3)); },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.SelectFont(r.I(0)); },
    CreateDeviceFontHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) {
        // Frame cells are recorded y first and the destination takes x first, so each pair is
        // swapped: cells 2, 1, 5, 4 are passed as 1, 2, 4, 5.
        d.DrawFrame(nullptr, r.R(1), r.R(0), r.R(3), r.R(2), r.R(4), r.I(5), r.C(6), r.I(7), r.I(8), r.C(9));
    },
    TextHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) {
        d.PrintImageFile(static_cast<OwnedCellObject*>(r.O(0))->Payload(), kNoReserved);
    },
    [](ReplayContext& r, cabi::OutputDestination& d) {
        d.DrawLine(r.R(0), r.R(1), r.R(2), r.R(3), r.I(4), r.R(5), r.C(6));
    },
    SkipLinesHandler,
    PageBreakHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) {
        d.DrawSegment(r.R(0), r.R(1), r.R(2), r.R(3), r.R(4), r.C(5), r.I(6));
    },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.DrawHLineAtVPos(r.R(0), r.R(1), r.R(2), r.C(3), r.I(4)); },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.DrawVLineAtHPos(r.R(0), r.R(1), r.R(2), r.C(3), r.I(4)); },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.SetHPos(r.R(0)); },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.SetVPos(r.R(0)); },
    [](ReplayContext& r, cabi::OutputDestination& d) {
        d.DrawEllipse(r.R(1), r.R(0), r.R(3), r.R(2), r.R(4), r.I(5), r.C(6), r.I(7), r.I(8));
    },
    EndDocumentHandler,
    [](ReplayContext&, cabi::OutputDestination&) {},
    FlowElementHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) {
        // Text and kind fill cells 0 and 1, so the y-first pairs start at cell 2 and are swapped
        // here.
        d.PrintBarCode(r.T(0), r.I(1), r.R(3), r.R(2), r.R(5), r.R(4), r.C(6), kNoOptions);
    },
    FrameSimpleHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) {
        d.PrintZone(r.T(0), r.R(1), r.R(2), r.R(3), r.R(4), r.C(5));
    },
    RtfZoneHandler,
    [](ReplayContext& r, cabi::OutputDestination& d) { d.PrintLink(r.T(0), r.T(1), r.I(2), r.T(3), r.T(4)); },
    [](ReplayContext& r, cabi::OutputDestination& d) { d.SetDestinationValue(&r.command_, r.I(0)); },
    [](ReplayContext& r, cabi::OutputDestination& d) {
        // The corner width and height in cells 4 and 5 come before the thickness in 6; the two
        // corner points are swapped as for a frame.
        d.DrawRoundFrame(nullptr, r.R(1), r.R(0), r.R(3), r.R(2), r.R(4), r.R(5), r.R(6), r.I(7), r.C(8), r.I(9),
                         r.I(10));
    },
    PolygonHandler,
    SettingsTextHandler,
    PageModeHandler,
};

}  // namespace

// The handlers that reach into the job.
class JobHandlers {
public:
    // Resets the destination first, with the lock free, then puts the job's fields back in one
    // hold. The page sizes go to 0.0, which makes GetPageWidth and GetPageHeight ask the measuring
    // destination again.
    static void ResetDestination(ReplayContext& r, cabi::OutputDestination& d) {
        d.ResetDocument();
        PrintController& job = r.job_;
        job.Lock();
        job.copies_ = 1;
        job.fontNumber_ = 0;
        job.pageWidth_ = job.pageHeight_ = 0.0;
        job.documentPrinted_ = 0;
        job.closedForInput_ = 0;
        job.settingsWord2_ = 0;
        job.Unlock();
    }

    static void PageBreak(ReplayContext& r, cabi::OutputDestination& d) {
        d.EndPage();
        PrintController& job = r.job_;
        job.Lock();
        const uint32_t mode = job.pendingPageMode_;
        // Read and cleared in one hold, so a page mode is used for a single page break. Zero means
        // none is waiting.
        job.pendingPageMode_ = 0;
        job.Unlock();
        cabi::OutputDestination* target = nullptr;
        // Set after the old page has ended and before the job moves on to the next one.
        if (mode && job.GetCurrentOrDefaultDestination(&target)) target->SetPageValue(mode);
        job.NextPage(1);
    }

    // Ends the page, the document and the job, then opens the job for input again. The event is
    // set last, so whoever waits for it finds these steps done.
    static void EndDocument(ReplayContext& r, cabi::OutputDestination& d) {
        d.EndPage();
        d.EndDocument();
        PrintController& job = r.job_;
        job.CloseJob();
        job.Lock();
        job.closedForInput_ = 0;
        job.Unlock();
        SetEvent(job.documentDoneEvent_);
    }

    static void FlowElement(ReplayContext& r, cabi::OutputDestination& d) {
        // The cell holds the layout itself; layouts carry no extra value.
        d.DrawZoneItem(&r.command_, r.job_.HostModule(), r.O(0), 0, r.O(1));
    }

    static void FrameSimple(ReplayContext& r, cabi::OutputDestination& d) {
        r.job_.Lock();
        const bool flow = r.job_.pageFlowMode_;
        r.job_.Unlock();
        // The destination gets the command itself in flow mode and null otherwise; the flag is
        // read under the lock, but the call is made without it.
        d.FillArea(flow ? &r.command_ : nullptr, r.R(0), r.R(1), r.R(2), r.R(3), r.C(4));
    }

    static void SettingsText(ReplayContext& r, cabi::OutputDestination&) {
        cabi::OutputDestination* target = nullptr;
        // The settings go to the job's current or default destination, not to the one passed in.
        if (r.job_.GetCurrentOrDefaultDestination(&target)) target->ApplySettings(r.T(0), 1, 0);
    }

    static void PageMode(ReplayContext& r, cabi::OutputDestination&) {
        const uint32_t mode = r.C(0);
        r.job_.Lock();
        // Only notes the mode; PageBreak applies it. Of several modes before one break the last
        // counts, and outside flow mode the command has no effect.
        if (r.job_.pageFlowMode_) r.job_.pendingPageMode_ = mode;
        r.job_.Unlock();
    }
};

namespace {

void ResetDestinationHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::ResetDestination(r, d); }
void PageBreakHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::PageBreak(r, d); }
void EndDocumentHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::EndDocument(r, d); }
void FlowElementHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::FlowElement(r, d); }
void FrameSimpleHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::FrameSimple(r, d); }
void SettingsTextHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::SettingsText(r, d); }
void PageModeHandler(ReplayContext& r, cabi::OutputDestination& d) { JobHandlers::PageMode(r, d); }

void TextHandler(ReplayContext& r, cabi::OutputDestination& d) {
    // Receives pointers to strings, one for each page the text was printed on. They belong to this
    // handler, which deletes each one.
    CXArray overflow(sizeof(void*), 1, 30);
    d.PrintText(r.T(0), r.I(1), r.I(2), &overflow);
    // One part per page printed on: every part after the first starts the
    // next recorded page.
    for (int32_t i = 0; i < overflow.Count(); ++i) {
        // Three parts move the job on by two pages; one part or none leaves it on the same page.
        if (i > 0) r.job_.NextPage(0);
        delete *static_cast<CXString**>(overflow.At(i));
    }
}

void SkipLinesHandler(ReplayContext& r, cabi::OutputDestination& d) {
    // A nonzero result means the skip went on to another page, so the job's recorded page has to
    // follow.
    if (d.SkipLines(r.I(0))) r.job_.NextPage(0);
}

void RtfZoneHandler(ReplayContext& r, cabi::OutputDestination& d) {
    // The stream lives for this call alone and gives the destination the recorded bytes to read.
    CXMemoryStream stream;
    r.command_.Cell(0)->ReadBytes(stream);
    d.PrintRtfZone(&r.command_, &stream, r.R(1), r.R(2), r.R(3), r.R(4), r.I(5), r.I(6));
}

void PolygonHandler(ReplayContext& r, cabi::OutputDestination& d) {
    // WellFormed has already found the count positive and in step with the number of cells, so the
    // size and the indexes below hold. With n = 3 the points come from cells 1 to 6 and the tail
    // starts at 7.
    const int32_t n = r.I(0);
    std::vector<cabi::PolygonPoint> points(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) points[size_t(k)] = {r.R(uint32_t(2 * k + 1)), r.R(uint32_t(2 * k + 2))};
    const uint32_t tail = uint32_t(2 * n + 1);
    d.DrawPolygon(points.data(), n, r.R(tail), r.I(tail + 1), r.C(tail + 2), r.I(tail + 3), r.I(tail + 4));
}

}  // namespace

// The result says whether the command counts as replayed and may be retired. With no open document
// it is false. A command without a destination or with the wrong cells is passed over yet still
// gives true, so it does not stay in the queue.
bool PrintThread::RunCommand(PrintController& job, PageCommand& command, const ReplayState& state) {
    if (!state.documentOpen) return false;
    const uint32_t opcode = command.Opcode();
    if (state.destination && opcode < kOpcodeCount && WellFormed(command)) {
        ReplayContext context(job, command);
        kReplayHandlers[opcode](context, *state.destination);
    }
    return true;
}

// Returns 0 to end the thread and 1 to go on. replayed is reported separately, because a command
// whose replay threw stays false and is not retired even when the thread goes on.
uint32_t PrintThread::ReplayCommand(PrintController& job, PageCommand* command, bool& replayed) {
    replayed = false;
    if (!command) return 1;
    job.Lock();
    // Flags and destination are copied in one hold of the lock, so the decisions below rest on one
    // moment while the lock is free for the destination calls.
    const ReplayState state{job.stopRequested_ != 0, job.errorFlag_ != 0, job.documentOpen_ != 0, job.destination_};
    job.Unlock();
    if (state.stopped) {
        if (cabi::OutputDestination* current = job.CurrentDestination()) current->AbortDocument(1);
        return 0;
    }
    if (state.failed) return 0;
    uint32_t result = 1;
    TryCatchPrint([&] { replayed = RunCommand(job, *command, state); },
                  [&](PrintException& exception) {
                      const int answer = job.ShowPrintError(exception.Message(), exception.Code() == 0);
                      // An error that cannot be continued sets the flag and leaves the result at
                      // 1; Run finds the flag at the top of its next turn and stops there.
                      if (!exception.Continuable()) {
                          job.Lock();
                          job.errorFlag_ = 1;
                          job.Unlock();
                          return;
                      }
                      // For code 0 the user's answer decides: No aborts the document, any other
                      // answer goes on with the next command. A continuable error with another
                      // code aborts whatever the answer.
                      if (exception.Code() == 0 && answer != IDNO) return;
                      if (cabi::OutputDestination* current = job.CurrentDestination()) current->AbortDocument(0);
                      result = 0;
                  });
    return result;
}

// Called with the job lock held. That lock was free during the replay, so the slot is looked up
// again and must still hold the same command. A command marked to be kept stays in its slot.
void PrintThread::RetireReplayed(PrintController& job, int32_t index, PageCommand* command) {
    PageCommand** entry = job.CommandSlot(index);
    if (!entry || *entry != command || command->Keep()) return;
    *entry = nullptr;
    job.RetireCommand(command);
}

// Works from replayIndex_ to the end of the queue and is left with the lock held, whichever break
// ends the loop. The closing steps rely on that.
uint32_t PrintThread::Run(PrintController& job) {
    job.Lock();
    int32_t i = job.replayIndex_;
    bool endSeen = false;
    // The lock is held at the top of each turn: the hold that retires the
    // command replayed and counts it also takes the next.
    for (;;) {
        if (job.stopRequested_ || job.errorFlag_) break;
        if (i >= job.CommandEnd()) {
            // Caught up: the decision to end is taken in this hold of the lock.
            job.replayIndex_ = i;
            break;
        }
        PageCommand** slot = job.CommandSlot(i);
        PageCommand* entry = slot ? *slot : nullptr;
        // An empty slot stops the job. ReplayCommand accepts the null entry, and the test at the
        // end of the turn then leaves the loop.
        if (!entry) job.stopRequested_ = 1;
        else if (entry->Opcode() == OpEndDocument) endSeen = true;
        job.Unlock();

        // replayLock_ is held for the length of one replay, but not for the end of the document.
        // endSeen does not change before the matching leave, so enter and leave stay paired.
        if (!endSeen) EnterCriticalSection(&job.replayLock_);
        // Reset while a command is being replayed and set again after it, so a waiter can tell
        // when the destination is between commands.
        ResetEvent(job.replayIdleEvent_);
        bool replayed = false;
        const uint32_t result = ReplayCommand(job, entry, replayed);
        SetEvent(job.replayIdleEvent_);
        if (!endSeen) LeaveCriticalSection(&job.replayLock_);

        job.Lock();
        if (replayed) RetireReplayed(job, i, entry);
        // While the thread works, this is the index of the command just done; the caught-up branch
        // stores the one after it. With commands 0 to 2 it reads 2 after the last replay and 3 on
        // the next turn.
        job.replayIndex_ = i;
        ++job.replayedCount_;
        ++i;
        if (!entry || result == 0 || endSeen) break;
    }
    // The lock is held here.
    job.DropReplayedCommands();
    // Copied while the lock is held, because once it is released and the idle event is set,
    // someone else may free the job.
    const uint32_t deleteJob = job.deleteWhenIdle_;
    // Cleared in the hold that found the queue at its end. A command recorded later therefore sees
    // no running thread, and StartPrintThread makes a new one for it.
    job.threadRunning_ = 0;
    SetEvent(job.threadIdleEvent_);
    job.Unlock();
    if (deleteJob) delete &job;
    return 1;
}

// Does nothing for a job that is not threaded or whose thread is still running.
void PrintController::StartPrintThread() {
    if (!threaded_) return;
    Lock();
    const bool start = !threadRunning_;
    // The flag is claimed under the lock before the thread exists, so two callers cannot both
    // start one. The idle event is reset in the same hold, so a wait begun now does not return
    // early.
    if (start) {
        threadRunning_ = 1;
        ResetEvent(threadIdleEvent_);
    }
    Unlock();
    if (!start) return;
    HANDLE thread = CreateThread(nullptr, 0, ThreadEntry, this, 0, nullptr);
    // The thread may already have ended by now; its handle stays valid until it is closed, so
    // keeping it late does no harm.
    if (thread) return KeepThread(thread);
    // No thread could be made: nothing runs, and waits must not hang.
    Lock();
    threadRunning_ = 0;
    SetEvent(threadIdleEvent_);
    Unlock();
}

// Waits for the kept threads and returns 1 if none is left, otherwise 0. The timeout is for the
// whole call, not for each thread.
uint32_t JoinPrintThreads(uint32_t timeoutMs) {
    std::vector<HANDLE> handles;
    {
        std::lock_guard guard(gThreadsLock);
        // Takes the handles out of the list so that the waits below run without the lock and other
        // threads can be started meanwhile.
        if (gThreads) handles.swap(*gThreads);
        ForgetEndedThreads();
    }
    const DWORD start = GetTickCount();
    std::vector<HANDLE> left;
    for (HANDLE handle : handles) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32.
        const DWORD spent = GetTickCount() - start;
        // With a timeout of 1000 and 300 spent, the next wait gets 700. Once the time is used up
        // the remaining handles are only polled, so ended threads are still closed.
        const DWORD remaining = spent >= timeoutMs ? 0 : timeoutMs - spent;
        if (WaitForSingleObject(handle, remaining) == WAIT_OBJECT_0) CloseHandle(handle);
        else left.push_back(handle);
    }
    std::lock_guard guard(gThreadsLock);
    // Threads that did not end go back into the list for a later call. One started during the
    // waits is in the list too and also makes the result 0.
    KeepThreads(left);
    return gThreads ? 0 : 1;
}

uint32_t LivePrintThreadCount() {
    std::lock_guard guard(gThreadsLock);
    // Ended threads are cleared out first, so the count covers those still running when it was
    // taken.
    ForgetEndedThreads();
    return gThreads ? uint32_t(gThreads->size()) : 0;
}

}  // namespace print
