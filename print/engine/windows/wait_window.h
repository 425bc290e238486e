// WaitWindow: the window a destination shows while it prints a document:
// what is printed (its "#P" replaced by the page number), a caption, and
// a Cancel button that aborts the print job. Its window runs on the
// runner's thread until the destination closes it.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "print/engine/windows/window_runner.h"

namespace print {

class PrintController;

class WaitWindow final : public WindowRunner {
public:
    explicit WaitWindow(PrintController* job);
    // Closes a window still up, then waits for its thread.
    ~WaitWindow() override;

    uint32_t IsShown() const;
    // 0 when the window engine cannot be made ready; 1 otherwise, also
    // when no window is to be shown.
    uint32_t Open(const char16_t* message, HWND parent);
    void ShowPage(int32_t page);
    // Sends (post false) or posts WM_CLOSE; after posting waits at most
    // 5 seconds for the window to go.
    void Close(bool post);
    void Focus();
    HWND WindowHandle() const { return windowHandle_; }
    uint32_t Cancelled() const { return cancelled_; }
    // Signalled once the window has gone.
    HANDLE ClosedEvent() const { return closedEvent_; }

private:
    uint32_t OnOpened() override;
    void OnEvent(const char16_t* element, uint32_t code) override;
    void CancelPrinting();
    void SetActionText(const char16_t* text);
    bool WindowUp() const;

    PrintController* job_;
    HANDLE closedEvent_;
    CXString actionText_;
    uint32_t cancelled_ = 0;
    HWND windowHandle_ = nullptr;
};

}  // namespace print
