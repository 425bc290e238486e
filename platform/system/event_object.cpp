/*
 * Creates auto-reset and manual-reset events, and maps each name to its object so that a repeated
 * name reaches the same one. SetEvent and ResetEvent resolve the handle and change the state
 * through the wait dispatcher; OnClose takes a named event out of the map. The map holds plain
 * pointers and no reference of its own.
 */
#include <map>
#include <mutex>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/synchronization.h"

namespace platform {
namespace {

class EventObject;

// Named events: a second CreateEventW with the same name opens the first.
struct EventNames {
    std::mutex lock;
    std::map<std::u16string, EventObject*> events;
};

EventNames& Names() {
    // Never deleted, so an event closed during static destruction still finds the map and its
    // mutex.
    static auto* names = new EventNames;
    return *names;
}

class EventObject final : public WaitableObject {
public:
    EventObject(bool manualReset, bool signaled, std::u16string name)
        : manualReset_(manualReset), signaled_(signaled), name_(std::move(name)) {}

    bool IsSignaled() const override { return signaled_; }
    void Acquire() override {
        // A manual-reset event stays signalled here, until ResetEvent clears it.
        if (!manualReset_) signaled_ = false;
    }
    void Set(bool signaled) {
        WaitDispatcher::Signal(*this, [&] { signaled_ = signaled; });
    }

    BOOL OnClose() override {
        if (name_.empty()) return TRUE;
        auto& names = Names();
        std::lock_guard guard(names.lock);
        auto it = names.events.find(name_);
        // The pointer is compared too, so an entry of the same name that belongs to another event
        // stays.
        if (it != names.events.end() && it->second == this) names.events.erase(it);
        return TRUE;
    }

private:
    const bool manualReset_;
    bool signaled_;  // guarded by the dispatcher lock
    const std::u16string name_;
};

BOOL SetState(HANDLE handle, bool signaled) {
    auto event = ReferenceHandleAs<EventObject>(handle);
    if (!event) return FALSE;
    event->Set(signaled);
    return TRUE;
}

}  // namespace
}  // namespace platform

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR name) {
    using namespace platform;
    std::u16string key = name ? std::u16string(name) : std::u16string();
    if (key.empty()) {
        SetLastError(ERROR_SUCCESS);
        return MakeHandle(new EventObject(manualReset != FALSE, initialState != FALSE, {}));
    }
    auto& names = Names();
    // Held until return: otherwise two threads could both miss the name and create two objects for
    // it.
    std::lock_guard guard(names.lock);
    auto it = names.events.find(key);
    // For a name already present, `manualReset` and `initialState` are ignored and the event keeps
    // its current state.
    if (it != names.events.end()) {
        // Opening the same object again: one more handle to it.
        it->second->AddRef();
        SetLastError(ERROR_ALREADY_EXISTS);
        return MakeHandle(it->second);
    }
    auto* event = new EventObject(manualReset != FALSE, initialState != FALSE, key);
    names.events.emplace(key, event);
    SetLastError(ERROR_SUCCESS);
    return MakeHandle(event);
}

BOOL SetEvent(HANDLE event) { return platform::SetState(event, true); }
BOOL ResetEvent(HANDLE event) { return platform::SetState(event, false); }
