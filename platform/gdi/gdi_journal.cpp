/*
 * Appends drawing calls to one process-wide list under a mutex and hands out copies of it, so a
 * reader's list stays as it was while other threads go on recording.
 */
#include "platform/gdi/gdi_journal.h"

#include <atomic>
#include <mutex>

namespace platform::gdi {
namespace {

struct Journal {
    std::mutex lock;
    std::vector<GdiCall> entries;
    size_t dropped = 0;
    std::atomic<bool> on{true};
};

Journal& TheJournal() {
    // Allocated once and never deleted, so a call made during static destruction still finds a
    // live journal.
    static auto* journal = new Journal;
    return *journal;
}

}  // namespace

void RecordCall(const char* call, HDC dc, std::vector<int64_t> args, std::u16string_view text) {
    Journal& j = TheJournal();
    if (!j.on.load(std::memory_order_relaxed)) return;
    std::lock_guard guard(j.lock);
    if (j.entries.size() >= kJournalLimit) {
        // A full journal keeps its oldest entries: with 1 << 20 stored, call 1048577 only raises
        // this count.
        ++j.dropped;
        return;
    }
    j.entries.push_back(GdiCall{call, dc, std::move(args), std::u16string(text)});
}

void RecordCall(const char* call, HDC dc, std::initializer_list<int64_t> args, std::u16string_view text) {
    // Tested before the vector is built, so a journal that is off costs no allocation here.
    if (!TheJournal().on.load(std::memory_order_relaxed)) return;
    RecordCall(call, dc, std::vector<int64_t>(args), text);
}

std::vector<GdiCall> JournalEntries() {
    Journal& j = TheJournal();
    std::lock_guard guard(j.lock);
    return j.entries;
}

size_t JournalDropped() {
    Journal& j = TheJournal();
    std::lock_guard guard(j.lock);
    return j.dropped;
}

void ClearJournal() {
    Journal& j = TheJournal();
    std::lock_guard guard(j.lock);
    j.entries.clear();
    j.dropped = 0;
}

void EnableJournal(bool on) { TheJournal().on = on; }

bool JournalOn() { return TheJournal().on.load(std::memory_order_relaxed); }

}  // namespace platform::gdi
