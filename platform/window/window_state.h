// The process's windows, classes and thread queues, guarded by one lock.
// Window procedures are always called with the lock released.
//
// A window handle is a number that is never given out twice, so the handle
// of a destroyed window stays invalid. Each thread that uses windows or
// messages owns one ThreadQueue; it dies with the thread, failing the sends
// still waiting for it and taking the thread's windows with it.
#pragma once
#include "platform/window/window_types.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::window {

struct WindowClass {
    std::u16string name;
    ATOM atom;
    UINT style;
    WNDPROC procedure;
    HINSTANCE instance;
    HBRUSH background;
    int windowCount = 0;
};

struct ScrollBarState {
    bool known = false;
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
};

struct ThreadQueue;

struct WindowRecord {
    HWND handle;
    std::shared_ptr<WindowClass> windowClass;
    std::shared_ptr<ThreadQueue> queue;
    std::u16string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr; // the parent of a child window
    HWND owner = nullptr;  // the owner of a top-level window
    HMENU menu = nullptr;  // a child's identifier
    HINSTANCE instance = nullptr;
    RECT rect{};           // in the parent's client area, or on the screen
    WNDPROC procedure = nullptr;
    LONG_PTR userData = 0;
    ScrollBarState bars[2];
    bool needsPaint = false;
    bool needsErase = false;
    RECT update{};
    HBITMAP surface = nullptr;
    LONG surfaceWidth = 0;
    LONG surfaceHeight = 0;
    bool destroying = false;
};

struct SentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<ThreadQueue> sender; // null when nobody waits
};

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC procedure;
    uint64_t due;
};

struct ThreadQueue {
    DWORD threadId;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> incoming;
    std::vector<Timer> timers;
    bool quitPosted = false;
    int quitCode = 0;
    DWORD changeBits = 0; // QS_* bits of what arrived since the thread last looked
    uint64_t lastLook = 0; // when the thread last looked, for timers that fell due since
};

struct WindowState {
    std::mutex lock;
    std::map<HWND, std::shared_ptr<WindowRecord>> windows; // in creation order
    std::vector<std::shared_ptr<WindowClass>> classes;
    std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;
    uintptr_t nextHandle = 0x10000;
    ATOM nextAtom = 0xC000;
    HWND focus = nullptr;
    UINT_PTR nextThreadTimerId = 1;
};

// Holds the state's lock. Waiters sleep in the platform's wait dispatcher,
// which must never be called with this lock held: a change that wakes a
// queue asks for a dispatcher wake-up, sent when the lock is released.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    void Unlock();
    void Relock();

private:
    bool held_;
};

WindowState& State();
inline Lock LockState() { return Lock(); }

// The live window of a handle, or null with last error 1400. Lock held.
WindowRecord* FindWindowLocked(HWND window);
// The calling thread's queue, made on first use. Lock held.
ThreadQueue& CurrentQueueLocked();
const std::shared_ptr<ThreadQueue>& CurrentQueuePointerLocked();

// Marks arrivals on a queue and wakes its thread once the lock is released.
void WakeQueue(ThreadQueue& queue, DWORD bits);

bool IsSameOrDescendantLocked(HWND ancestor, HWND window);
// The window's client-area origin on the screen. Lock held.
POINT ClientOriginLocked(const WindowRecord& record);
bool IsVisibleLocked(const WindowRecord& record);

// Calls the window's procedure on this thread. The caller must not hold the
// lock. 0 when the window is gone.
LRESULT DeliverMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sends without waiting: another thread's window handles the message at
// its next message call, as a sent message, and nobody waits for the answer.
void NotifyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Handles every message other threads sent to this thread, releasing the
// lock around each procedure call.
void ProcessIncomingSends(Lock& lock, ThreadQueue& queue);

uint64_t NowMilliseconds();

// A window's rectangle: negative sizes count as 0, and the far edges stop
// at the largest coordinate.
RECT PlacedRect(int x, int y, int width, int height);

// Two 16-bit words in a message's long parameter (WM_SIZE, WM_MOVE).
inline LPARAM PackWords(LONG low, LONG high)
{
    return LPARAM(DWORD(WORD(low)) | (DWORD(WORD(high)) << 16));
}

} // namespace platform::window
