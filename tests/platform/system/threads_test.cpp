/*
 * Runs real threads against the Win32-style thread and thread-local storage calls, covering exit
 * codes, suspension, handle lifetime, ids and slots. Data passes to a thread through its start
 * argument, which points at the test's own locals, so each test waits for the thread before
 * reading the results. Waits made by the main thread on handles have a time limit, so a stuck
 * thread shows up as a failed expectation.
 */
#include "platform/system/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/synchronization.h"

namespace {

// The starting values of tls and tlsError differ from the ones the test expects, so a thread that
// never wrote them cannot pass.
struct Seen {
    DWORD id = 0;
    LPVOID tls = reinterpret_cast<LPVOID>(1);
    DWORD tlsError = 1;
    DWORD slot = 0;
};

DWORD Body(LPVOID p) {
    auto* seen = static_cast<Seen*>(p);
    seen->id = GetCurrentThreadId();
    seen->tls = TlsGetValue(seen->slot);
    // Read straight after TlsGetValue: a null result is a stored value only if the last error is
    // success.
    seen->tlsError = GetLastError();
    TlsSetValue(seen->slot, p);
    return 42;
}

TEST(Threads, ExitCodeIdAndWaitableHandle) {
    Seen seen;
    seen.slot = TlsAlloc();
    ASSERT_NE(seen.slot, TLS_OUT_OF_INDEXES);
    TlsSetValue(seen.slot, &seen);
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, Body, &seen, 0, &id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(seen.id, id);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(seen.tls, nullptr);  // the other thread's slot started at 0
    EXPECT_EQ(seen.tlsError, ERROR_SUCCESS);
    EXPECT_EQ(TlsGetValue(seen.slot), &seen);
    EXPECT_TRUE(CloseHandle(t));
    TlsFree(seen.slot);
}

TEST(Threads, SuspendedThreadWaitsForResume) {
    std::atomic<bool> ran{false};
    HANDLE t = CreateThread(nullptr, 0, [](LPVOID p) -> DWORD {
        static_cast<std::atomic<bool>*>(p)->store(true);
        return 0;
    }, &ran, CREATE_SUSPENDED, nullptr);
    // The thread was created suspended, so this short wait has to run out.
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    DWORD code = 0;
    GetExitCodeThread(t, &code);
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_FALSE(ran);
    // ResumeThread returns the suspend count from before the call: 1 here, and 0 once the thread
    // has ended.
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ResumeThread(t), 0u);
    CloseHandle(t);
}

TEST(Threads, ClosingTheHandleLeavesTheThreadRunning) {
    // The thread blocks on go, so it is still running when its handle is closed.
    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE pair[] = {go, done};
    HANDLE t = CreateThread(nullptr, 0, [](LPVOID p) -> DWORD {
        auto* hs = static_cast<HANDLE*>(p);
        WaitForSingleObject(hs[0], INFINITE);
        SetEvent(hs[1]);
        return 0;
    }, pair, 0, nullptr);
    EXPECT_TRUE(CloseHandle(t));
    SetEvent(go);
    EXPECT_EQ(WaitForSingleObject(done, 5000), WAIT_OBJECT_0);
    CloseHandle(go);
    CloseHandle(done);
}

TEST(Threads, IdsAreDistinctAndStable) {
    std::set<DWORD> ids;
    std::thread a([&] { ids.insert(GetCurrentThreadId()); });
    a.join();
    // Starts only after the first thread has ended, so its id must not be handed out again at
    // once.
    std::thread b([&] { ids.insert(GetCurrentThreadId()); });
    b.join();
    ids.insert(GetCurrentThreadId());
    EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
    EXPECT_EQ(ids.size(), 3u);
}

TEST(Tls, BadIndexesAndReusedSlots) {
    SetLastError(0);
    EXPECT_EQ(TlsGetValue(TLS_MINIMUM_AVAILABLE), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(TlsSetValue(TLS_MINIMUM_AVAILABLE, nullptr));

    DWORD slot = TlsAlloc();
    int x;
    TlsSetValue(slot, &x);
    EXPECT_TRUE(TlsFree(slot));
    EXPECT_FALSE(TlsFree(slot));
    EXPECT_FALSE(TlsSetValue(slot, &x));
    DWORD again = TlsAlloc();
    EXPECT_EQ(again, slot);
    EXPECT_EQ(TlsGetValue(again), nullptr);  // a reused slot starts at 0
    TlsFree(again);
}

TEST(Tls, RunsOutAtTheLimit) {
    std::vector<DWORD> slots;
    // Takes slots until none is left; they are freed below so that later tests can allocate.
    for (DWORD s; (s = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(s);
    EXPECT_LE(slots.size(), TLS_MINIMUM_AVAILABLE);
    EXPECT_GT(slots.size(), 0u);
    for (DWORD s : slots) {
        EXPECT_LT(s, TLS_MINIMUM_AVAILABLE);
        TlsFree(s);
    }
}

}  // namespace
