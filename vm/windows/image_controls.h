// The window engine's image controls (kinds 8 and 33) that charts draw
// into: each on a headless window of its own, its window's bitmap the
// drawing surface, a refresh an invalidation and a WM_PAINT. The control
// and the element a control argument names are one counted object; its
// maker holds the first reference.
#pragma once
#include <cstdint>
#include <string>

#include "abi/chart_control.h"

namespace vm {

class ImageControl final : public cabi::ChartControlObject,
                           public cabi::VMControlElement,
                           public cabi::VMControlArgument {
public:
    // A visible top-level window of the size; null when it cannot be made.
    static ImageControl* Make(uint32_t kind, int32_t width, int32_t height, const char16_t* persistenceKey = u"",
                              uintptr_t context = 0);

    int32_t AddRef() override { return ++refCount_; }
    int32_t Release() override;
    HWND WindowHandle() override { return window_; }
    int32_t Width() override;
    int32_t Height() override;
    uint32_t Kind() override { return kind_; }
    void ReleaseSurface() override;
    HDC DrawingSurface() override;
    void Refresh(uint32_t erase, uint32_t update) override;
    const char16_t* PersistenceKey() override { return key_.c_str(); }
    uintptr_t ContextValue() override { return context_; }

    cabi::ChartControlObject* Control() override {
        AddRef();
        return this;
    }
    cabi::VMControlElement* Object() override {
        AddRef();
        return this;
    }

    // The WM_PAINT messages the window's own procedure received.
    uint32_t Paints() const { return paints_; }
    // Writes the window's bitmap as a PNG file; false when it cannot.
    bool SavePng(const std::string& path) const;
    // Resizes the window (WM_SIZE follows).
    void Resize(int32_t width, int32_t height);
    void DestroyWindowNow();

private:
    ImageControl(uint32_t kind, const char16_t* key, uintptr_t context) : kind_(kind), key_(key), context_(context) {}
    ~ImageControl();
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int32_t refCount_ = 1;
    uint32_t kind_;
    std::u16string key_;
    uintptr_t context_;
    HWND window_ = nullptr;
    HDC surface_ = nullptr;
    uint32_t paints_ = 0;
};

}  // namespace vm
