#include "platform/window/window_class.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/window.h"

#include <algorithm>

namespace platform::window {
namespace {

char16_t FoldCase(char16_t c)
{
    bool latinLower = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return latinLower ? char16_t(c - 0x20) : c;
}

bool IsAtom(LPCWSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

} // namespace

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name)
{
    if (!name)
        return nullptr;
    for (auto& windowClass : State().classes) {
        bool found = IsAtom(name) ? windowClass->atom == ATOM(reinterpret_cast<uintptr_t>(name))
                                  : SameNameIgnoringCase(windowClass->name, name);
        if (found)
            return windowClass;
    }
    return nullptr;
}

} // namespace platform::window

using namespace platform::window;

ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName ||
        reinterpret_cast<uintptr_t>(windowClass->lpszClassName) < 0x10000 || !windowClass->lpszClassName[0]) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Lock lock = LockState();
    if (FindClassLocked(windowClass->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowState& state = State();
    auto record = std::make_shared<WindowClass>();
    record->name = windowClass->lpszClassName;
    record->atom = state.nextAtom++;
    record->style = windowClass->style;
    record->procedure = windowClass->lpfnWndProc;
    record->instance = windowClass->hInstance;
    record->background = windowClass->hbrBackground;
    state.classes.push_back(record);
    return record->atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    Lock lock = LockState();
    auto windowClass = FindClassLocked(className);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (windowClass->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    auto& classes = State().classes;
    classes.erase(std::find(classes.begin(), classes.end(), windowClass));
    return TRUE;
}
