/*
 * Tests events, waits, critical sections and the interlocked calls, both on one thread and between
 * several. Most waits use a time-out of 0, which only asks for the state and takes an auto-reset
 * signal if there is one. Other tests let real time pass, or use the virtual clock, where a
 * time-out moves the clock instead of blocking. The dispatcher beneath the waits is also called
 * directly, with a condition added to its objects.
 */
#include "platform/system/synchronization.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/clock_control.h"
#include "platform/system/time.h"

namespace {

using namespace std::chrono_literals;

// Owns an unnamed event and closes it at the end of the scope. Not to be copied, since each copy
// would close the same handle.
struct Event {
    HANDLE h;
    Event(bool manual, bool initial) : h(CreateEventW(nullptr, manual, initial, nullptr)) {}
    ~Event() { CloseHandle(h); }
};

TEST(Events, ManualStaysSetAutoReleasesOneWait) {
    Event manual(true, false), automatic(false, true);
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_TIMEOUT);
    SetEvent(manual.h);
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_OBJECT_0);
    ResetEvent(manual.h);
    EXPECT_EQ(WaitForSingleObject(manual.h, 0), WAIT_TIMEOUT);

    EXPECT_EQ(WaitForSingleObject(automatic.h, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic.h, 0), WAIT_TIMEOUT);
}

TEST(Waits, AnyAnswersTheFirstSignalledAllNeedsEvery) {
    Event a(true, false), b(false, true), c(true, true);
    HANDLE hs[] = {a.h, b.h, c.h};
    // The lowest set index wins: a is unset, so b answers as 1. That wait resets b, and the same
    // call then answers 2 for c, which is manual and stays set.
    EXPECT_EQ(WaitForMultipleObjects(3, hs, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, hs, FALSE, 0), WAIT_OBJECT_0 + 2);  // b was taken
    EXPECT_EQ(WaitForMultipleObjects(3, hs, TRUE, 0), WAIT_TIMEOUT);
    SetEvent(a.h);
    SetEvent(b.h);
    EXPECT_EQ(WaitForMultipleObjects(3, hs, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(b.h, 0), WAIT_TIMEOUT);  // a wait for all takes every auto-reset signal
}

TEST(Waits, BadArgumentsFail) {
    Event a(true, true);
    HANDLE hs[MAXIMUM_WAIT_OBJECTS + 1];
    // The same handle in every slot is accepted. The limit itself is allowed; one more, or none,
    // is refused.
    for (auto& h : hs) h = a.h;
    SetLastError(0);
    EXPECT_EQ(WaitForMultipleObjects(0, hs, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, hs, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, hs, FALSE, 0), WAIT_OBJECT_0);
}

TEST(Waits, RealTimeOutWaitsAboutItsTime) {
    Event a(true, false);
    const auto start = std::chrono::steady_clock::now();
    const DWORD tick = GetTickCount();
    EXPECT_EQ(WaitForSingleObject(a.h, 30), WAIT_TIMEOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    // One less than the time-out, as the tick count holds whole milliseconds.
    EXPECT_GE(GetTickCount() - tick, 29u);
}

TEST(Waits, AnotherThreadsSignalEndsAWait) {
    Event a(false, false);
    // Either order works: a signal set before the wait begins is kept until the wait takes it.
    std::thread setter([&] {
        std::this_thread::sleep_for(10ms);
        SetEvent(a.h);
    });
    EXPECT_EQ(WaitForSingleObject(a.h, INFINITE), WAIT_OBJECT_0);
    setter.join();
}

TEST(Waits, VirtualClockTimesOutAtOnceAndAdvances) {
    platform::clock_control::VirtualClockScope clock({2026, 3, 0, 14, 9, 30, 0, 0}, 0, 1000);
    Event a(true, false);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(a.h, 5000), WAIT_TIMEOUT);
    // The time-out is added to the clock: 1000 + 5000. The 2 s limit below shows that no real time
    // was spent on it.
    EXPECT_EQ(GetTickCount(), 6000u);
    SetEvent(a.h);
    EXPECT_EQ(WaitForSingleObject(a.h, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(GetTickCount(), 6000u);  // a satisfied wait does not move the clock
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(WaitDispatcher, ExtraConditionWakesTheWaiter) {
    Event a(true, false);
    // The reference ends with this statement; the plain pointer stays good because a keeps its
    // handle open.
    platform::WaitableObject* objects[] = {platform::ReferenceHandleAs<platform::WaitableObject>(a.h).get()};
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        std::this_thread::sleep_for(10ms);
        // Set before the wake, so that the waiter finds it true when it looks again.
        posted = true;
        platform::WaitDispatcher::Wake();
    });
    // The condition answers as if it came after the last object, here index 1 for one object.
    EXPECT_EQ(platform::WaitDispatcher::Wait(objects, false, INFINITE, [&] { return posted.load(); }), WAIT_OBJECT_0 + 1);
    poster.join();
    SetEvent(a.h);
    // With both the event and the condition true, the object is answered first.
    EXPECT_EQ(platform::WaitDispatcher::Wait(objects, false, 0, [&] { return true; }), WAIT_OBJECT_0);
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EnterCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    // Tried from another thread, because the owner would simply enter again. Two entries need two
    // leaves, so after the first leave the section is still held.
    std::thread other([&] { EXPECT_FALSE(TryEnterCriticalSection(&cs)); });
    other.join();
    LeaveCriticalSection(&cs);
    std::thread stillHeld([&] { EXPECT_FALSE(TryEnterCriticalSection(&cs)); });
    stillHeld.join();
    LeaveCriticalSection(&cs);

    int counter = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                EnterCriticalSection(&cs);
                // A plain int: without the section, increments would be lost and the total fall
                // short of 4000.
                ++counter;
                LeaveCriticalSection(&cs);
            }
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(counter, 4000);

    // Held past the spin: the other thread enters only once it is left.
    EnterCriticalSection(&cs);
    std::atomic<bool> left{false};
    bool enteredAfterLeave = false;
    std::thread waiter([&] {
        EnterCriticalSection(&cs);
        enteredAfterLeave = left;
        LeaveCriticalSection(&cs);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Set before leaving, so a waiter that reads false got in while the section was still held.
    left = true;
    LeaveCriticalSection(&cs);
    waiter.join();
    EXPECT_TRUE(enteredAfterLeave);
    DeleteCriticalSection(&cs);
}

TEST(Interlocked, AnswersAndAtomicity) {
    LONG v = 5;
    // Increment and decrement answer the new value; the exchanges and the exchange-add answer the
    // old one.
    EXPECT_EQ(InterlockedIncrement(&v), 6);
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&v, 3), 9);
    // The last argument is the value expected. 12 is not 0, so nothing is stored; the next call
    // expects 12 and stores 1.
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 0), 12);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 12), 12);
    EXPECT_EQ(v, 1);
    int x = 0, y = 0;
    void* p = &x;
    EXPECT_EQ(InterlockedCompareExchangePointer(&p, &y, &x), &x);
    EXPECT_EQ(InterlockedExchangePointer(&p, nullptr), &y);

    LONG shared = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) InterlockedIncrement(&shared);
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(shared, 40000);
}

}  // namespace
