// SpinLock: a lock for holds of a few instructions, taken and given back
// with one atomic operation each instead of a call into the thread
// library. A taker that finds it held yields until it is free.
#pragma once
#include <atomic>
#include <thread>

namespace report {

class SpinLock {
public:
    void lock() {
        while (held.test_and_set(std::memory_order_acquire))
            while (held.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { held.clear(std::memory_order_release); }

private:
    std::atomic_flag held;
};

}  // namespace report
