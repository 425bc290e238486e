// Test helpers: a window class whose procedure records every message it
// receives (then hands it to DefWindowProcW), and the record it fills.
#pragma once
#include "platform/window/window.h"

#include <mutex>
#include <string>
#include <vector>

namespace window_test {

struct Logged {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageLog {
public:
    static void Add(const Logged& entry)
    {
        std::lock_guard guard(Lock());
        Entries().push_back(entry);
    }
    static std::vector<Logged> All()
    {
        std::lock_guard guard(Lock());
        return Entries();
    }
    // The messages one window received, in order.
    static std::vector<UINT> MessagesOf(HWND window)
    {
        std::vector<UINT> found;
        for (const Logged& e : All())
            if (e.window == window)
                found.push_back(e.message);
        return found;
    }
    static void Clear()
    {
        std::lock_guard guard(Lock());
        Entries().clear();
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static std::vector<Logged>& Entries()
    {
        static std::vector<Logged> entries;
        return entries;
    }
};

inline LRESULT LoggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageLog::Add({window, message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registers a class for the life of a test and clears the log.
class TestClass {
public:
    explicit TestClass(const char16_t* name, WNDPROC procedure = LoggingProc, HBRUSH background = nullptr)
        : name_(name)
    {
        MessageLog::Clear();
        WNDCLASSW wc{};
        wc.lpfnWndProc = procedure;
        wc.lpszClassName = name;
        wc.hbrBackground = background;
        atom_ = RegisterClassW(&wc);
    }
    ~TestClass() { UnregisterClassW(name_.c_str(), nullptr); }
    TestClass(const TestClass&) = delete;
    TestClass& operator=(const TestClass&) = delete;

    ATOM atom() const { return atom_; }
    const char16_t* name() const { return name_.c_str(); }

    HWND Create(const char16_t* title, DWORD style = 0, HWND parent = nullptr, RECT at = {0, 0, 100, 50}) const
    {
        return CreateWindowW(name_.c_str(), title, style, at.left, at.top, at.right - at.left, at.bottom - at.top,
                             parent, nullptr, nullptr, nullptr);
    }

private:
    std::u16string name_;
    ATOM atom_;
};

// Destroys the windows a test made, even when it fails half-way.
class WindowGuard {
public:
    explicit WindowGuard(HWND window) : window_(window) {}
    ~WindowGuard() { DestroyWindow(window_); }
    WindowGuard(const WindowGuard&) = delete;
    WindowGuard& operator=(const WindowGuard&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

} // namespace window_test
