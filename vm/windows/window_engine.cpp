/*
 * Runs hidden windows whose user is a script. OpenEngineWindow builds a window from its
 * description and files it under an alias; RunEngineWindow then plays the script set for the
 * window's name, line by line, and waits for the close. Steps reach the program through the
 * registered callback, and the program answers through the element functions, which change texts,
 * rows and selections and write to the window's log. When a window ends, its log is filed under
 * its name for LastWindowLog. All of this lives in one engine object behind one lock.
 */
#include "vm/windows/window_engine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_styles.h"
#include "values/value.h"
#include "vm/windows/window_descriptions.h"

namespace vm {
namespace {

constexpr char16_t kWindowClass[] = u"RazoraEngineWindow";
// Limits one wait step, and again the time after the script's end, so a run can last longer than
// 60 seconds in all.
constexpr auto kLongestRun = std::chrono::seconds(60);
// The waiting loops wake at least this often to look again, since a text or the closed flag can
// change without a message arriving.
constexpr DWORD kPumpWaitMs = 50;
constexpr uint32_t kFocusEvent = 1;

// Element calls by (family, function).
enum class Call { RunCode, ClearRows, AddRow, SelectRow, FindRow, SelectedRow, Focus };
struct CallName {
    uint32_t family, function;
    Call call;
    const char16_t* logName;
};
const CallName kCalls[] = {
    {0, 0, Call::RunCode, u"code"},      {1, 15, Call::ClearRows, u"clear"}, {1, 8, Call::AddRow, u"add"},
    {1, 16, Call::SelectRow, u"select"}, {1, 93, Call::FindRow, u"find"},    {1, 9, Call::SelectedRow, u"selected"},
    {1, 41, Call::Focus, u"focus"},
};

struct Element {
    uint32_t id;
    ElementDescription description;
    std::vector<std::u16string> rows;
    int32_t selected = -1;
    std::u16string text;
};

struct Window {
    uint32_t id;
    std::u16string alias, name;
    std::vector<Element> elements;
    HWND handle = nullptr;
    void* receiver = nullptr;
    // Only ever set to true; the run loops poll it and do the tearing down themselves.
    bool closed = false;
    std::vector<std::u16string> log;

    Element* Find(const std::u16string& element) {
        for (Element& e : elements)
            if (SameElementName(e.description.name, element)) return &e;
        return nullptr;
    }
    Element* FindId(uint32_t elementId) {
        for (Element& e : elements)
            if (e.id == elementId) return &e;
        return nullptr;
    }
};

struct Engine {
    std::recursive_mutex lock;
    // Windows and elements draw from one counter, so an id names one thing in the whole engine; 0
    // is kept free for "not found" and "no parent".
    uint32_t nextId = 1;
    std::map<std::u16string, std::unique_ptr<Window>> windows;  // by alias
    std::map<std::u16string, std::u16string> scripts;           // by window name, upper case
    std::map<std::u16string, std::vector<std::u16string>> lastLogs;
    cabi::WindowEventCallback callback = nullptr;
};

Engine& TheEngine() {
    // Allocated once and not destroyed, so calls made while the process shuts down still find the
    // engine.
    static auto* engine = new Engine;
    return *engine;
}

// Script and log keys go through this, with the same a-to-z folding as SameElementName, so a
// script set for "Main" serves a window described as "MAIN".
std::u16string Upper(std::u16string text) {
    for (char16_t& c : text)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    return text;
}

// Callers hold the engine lock here and in the two lookups below. Aliases, unlike names, are
// compared with case.
Window* WindowOfAlias(const std::u16string& alias) {
    auto found = TheEngine().windows.find(alias);
    return found == TheEngine().windows.end() ? nullptr : found->second.get();
}

Window* WindowOfId(uint32_t id) {
    for (auto& [alias, window] : TheEngine().windows)
        if (window->id == id) return window.get();
    return nullptr;
}

// The element of an id in any window, with its window.
Element* ElementOfId(uint32_t id, Window** owner) {
    for (auto& [alias, window] : TheEngine().windows)
        if (Element* element = window->FindId(id)) {
            *owner = window.get();
            return element;
        }
    return nullptr;
}

std::u16string Number(int64_t value);

// A text cell's text, an integer cell's number; empty for anything else.
std::u16string TextOf(const cabi::ValueCell* cell) {
    if (!cell) return {};
    const auto* value = static_cast<const CXValue*>(cell);
    const char16_t* text = nullptr;
    if (CXValue::nGetString(value, &text) == values::kStatusOk) return text ? text : u"";
    int32_t number = 0;
    if (CXValue::nGetInt32(value, &number) == values::kStatusOk) return Number(number);
    return {};
}

int32_t IntegerOf(const cabi::ValueCell* cell) {
    int32_t value = 0;
    if (!cell || CXValue::nGetInt32(static_cast<const CXValue*>(cell), &value) != values::kStatusOk) return 0;
    return value;
}

// A decimal number of a script; 0 for anything else.
int32_t ParseNumber(const std::u16string& text) {
    int64_t value = 0;
    // A lone "-" keeps i at 0 and then fails the digit test; "-12" starts at 1 and is negated at
    // the end. The empty text returns before text[0] is read.
    size_t i = text.size() > 1 && text[0] == u'-' ? 1 : 0;
    if (i == text.size()) return 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9' || value > INT32_MAX) return 0;
        value = value * 10 + (text[i] - u'0');
    }
    return int32_t(text[0] == u'-' ? -value : value);
}

std::u16string Number(int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

class EventInterface final : public cabi::WindowEventInterface {
public:
    void RegisterCallback(cabi::WindowEventCallback callback) override {
        std::lock_guard guard(TheEngine().lock);
        TheEngine().callback = callback;
    }
};

// Holds the id and not the Window, so a call after the window has ended finds nothing and changes
// nothing. It is made with new and deletes itself in Release, which must be the last call.
class ElementInterface final : public cabi::WindowElementInterface {
public:
    explicit ElementInterface(uint32_t id) : id_(id) {}
    uint32_t CloseValue() override { return id_; }
    void SetEventReceiver(void* receiver) override {
        std::lock_guard guard(TheEngine().lock);
        if (Window* window = WindowOfId(id_)) window->receiver = receiver;
    }
    void Release() override { delete this; }

private:
    uint32_t id_;
};

// The windows' procedure: WM_CLOSE, sent or posted, ends the run.
LRESULT WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CLOSE is kept from DefWindowProcW, which would destroy the window at once; here it only
    // marks the window closed, so RunEngineWindow can save the log before it destroys the handle.
    if (message != WM_CLOSE) return DefWindowProcW(handle, message, wParam, lParam);
    std::lock_guard guard(TheEngine().lock);
    for (auto& [alias, window] : TheEngine().windows)
        if (window->handle == handle) {
            window->closed = true;
            window->log.push_back(u"WM_CLOSE " + Number(int64_t(wParam)) + u" " + Number(int64_t(lParam)));
        }
    return 0;
}

void RegisterWindowClass() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

// Handles the waiting messages.
void Pump() {
    MSG message;
    // Only the calling thread's messages are seen, so a window must be run on the thread that
    // opened it.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool Closed(Window& window) {
    std::lock_guard guard(TheEngine().lock);
    return window.closed;
}

// The next word of `text` from `at` (spaces skipped), `at` moved past it.
std::u16string NextWord(const std::u16string& text, size_t& at) {
    at = std::min(text.find_first_not_of(u' ', at), text.size());
    const size_t end = std::min(text.find(u' ', at), text.size());
    std::u16string word = text.substr(at, end - at);
    at = end;
    return word;
}

bool TextShown(Window& window, const std::u16string& element, const std::u16string& text) {
    // An unknown element never shows the text, so a wait on it lasts until the limit or the close.
    std::lock_guard guard(TheEngine().lock);
    const Element* shown = window.Find(element);
    return shown && shown->text.find(text) != std::u16string::npos;
}

// Handles messages until the element's text holds `text`, the window is
// closed or the longest run has passed.
void WaitForText(Window& window, const std::u16string& element, const std::u16string& text) {
    const auto until = std::chrono::steady_clock::now() + kLongestRun;
    while (!Closed(window) && !TextShown(window, element, text) && std::chrono::steady_clock::now() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPumpWaitMs, QS_ALLINPUT);
        Pump();
    }
}

// One step of the user's script.
void RunStep(Window& window, const std::u16string& line) {
    // The line reads VERB ELEMENT REST, with REST kept whole, inner spaces included. "pick Colours
    // 2" sends the focus event for Colours and then sets selected to 2; "press OK 3" logs the
    // press and sends event 3. A verb not known here still sends the focus event and changes
    // nothing more.
    size_t at = 0;
    const std::u16string verb = NextWord(line, at);
    const std::u16string element = NextWord(line, at);
    at = std::min(line.find_first_not_of(u' ', at), line.size());
    const std::u16string rest = line.substr(at);
    if (verb == u"wait") return WaitForText(window, element, rest);
    if (verb == u"close") {
        std::lock_guard guard(TheEngine().lock);
        window.closed = true;
        window.log.push_back(u"user close");
        return;
    }
    const bool press = verb == u"press";
    cabi::WindowEventCallback callback;
    void* receiver;
    {
        // Callback and receiver are copied out so the lock is free while the handler runs, which
        // may take long or need other threads that use the engine.
        std::lock_guard guard(TheEngine().lock);
        if (press) window.log.push_back(u"press " + element + u" " + rest);
        callback = TheEngine().callback;
        receiver = window.receiver;
    }
    // Before the user types or picks, the element gets the focus.
    if (callback) callback(element.c_str(), press ? uint32_t(ParseNumber(rest)) : kFocusEvent, receiver);
    if (press) return;
    std::lock_guard guard(TheEngine().lock);
    Element* target = window.Find(element);
    if (!target) return;
    if (verb == u"type") target->text = rest;
    if (verb == u"pick") target->selected = ParseNumber(rest);
}

}  // namespace

uint32_t OpenEngineWindow(cabi::WindowEngineRecord* record, const char16_t* command, void* parent) {
    if (!record || !command || !record->library) return 0;
    const std::u16string text(command);
    // The command is ALIAS=NAME, split at the first "=": "main=FORM1" opens FORM1 under the alias
    // main. A missing or leading "=" is refused.
    const size_t equals = text.find(u'=');
    if (equals == std::u16string::npos || equals == 0) return 0;
    const std::u16string alias = text.substr(0, equals), name = text.substr(equals + 1);
    const cabi::WindowLibraryDescriptor& library = *record->library;
    std::optional<WindowDescription> description =
        FindWindowDescription(library.module, library.resourceType, library.resourceId, name);
    if (!description) return 0;
    RegisterWindowClass();
    // WS_POPUP without WS_VISIBLE keeps the window hidden, yet its handle can be sent messages. It
    // is created after the description was found, so a wrong name leaves nothing to destroy.
    HWND handle = CreateWindowW(kWindowClass, name.c_str(), WS_POPUP, 0, 0, 240, 320, static_cast<HWND>(parent),
                                nullptr, nullptr, nullptr);
    if (!handle) return 0;
    Engine& engine = TheEngine();
    std::lock_guard guard(engine.lock);
    auto window = std::make_unique<Window>();
    window->id = engine.nextId++;
    window->alias = alias;
    window->name = description->name;
    window->handle = handle;
    // The window took its id first: on a fresh engine it has 1, and two elements get 2 and 3.
    for (ElementDescription& element : description->elements)
        window->elements.push_back({engine.nextId++, std::move(element), {}, -1, {}});
    engine.windows[alias] = std::move(window);
    return 1;
}

void* EngineWindowHandle(const char16_t* alias) {
    if (!alias) return nullptr;
    std::lock_guard guard(TheEngine().lock);
    Window* window = WindowOfAlias(alias);
    return window ? window->handle : nullptr;
}

uint32_t RunEngineWindow(const char16_t* alias) {
    Window* window = nullptr;
    std::u16string script;
    {
        std::lock_guard guard(TheEngine().lock);
        window = alias ? WindowOfAlias(alias) : nullptr;
        if (!window) return 0;
        // The script is removed as it is taken, so it plays once; without one the run goes
        // straight to waiting for a close.
        auto found = TheEngine().scripts.find(Upper(window->name));
        if (found != TheEngine().scripts.end()) {
            script = found->second;
            TheEngine().scripts.erase(found);
        }
    }
    // Splits at line feeds, drops a carriage return before them and passes over empty lines.
    // Messages are pumped before and after a step, so a waiting WM_CLOSE stops the script before
    // the next line.
    for (size_t at = 0; at < script.size() && !Closed(*window);) {
        const size_t end = std::min(script.find(u'\n', at), script.size());
        std::u16string line = script.substr(at, end - at);
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        at = end + 1;
        Pump();
        if (!Closed(*window) && !line.empty()) RunStep(*window, line);
        Pump();
    }
    const auto until = std::chrono::steady_clock::now() + kLongestRun;
    while (!Closed(*window)) {
        // Past the limit the user's close step is played, which logs "user close" and ends the
        // loop.
        if (std::chrono::steady_clock::now() > until) RunStep(*window, u"close");
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPumpWaitMs, QS_ALLINPUT);
        Pump();
    }
    std::unique_ptr<Window> ended;
    {
        std::lock_guard guard(TheEngine().lock);
        TheEngine().lastLogs[Upper(window->name)] = window->log;
        // Moving the Window into ended keeps it alive, so window->alias can still be read for the
        // erase and the handle after it.
        ended = std::move(TheEngine().windows[window->alias]);
        TheEngine().windows.erase(window->alias);
    }
    // DestroyWindow sends messages while it works, so it is called with the lock released; Windows
    // demands that it run on the thread that created the window.
    DestroyWindow(ended->handle);
    return 1;
}

cabi::WindowEventInterface* EngineEventInterface() {
    static EventInterface events;
    return &events;
}

uint32_t FindEngineElement(const char16_t* name, uint32_t parentId) {
    if (!name) return 0;
    std::lock_guard guard(TheEngine().lock);
    // A parent of 0 makes name an alias; otherwise it is an element name in that window. 0 answers
    // a miss.
    if (!parentId) {
        Window* window = WindowOfAlias(name);
        return window ? window->id : 0;
    }
    Window* window = WindowOfId(parentId);
    Element* element = window ? window->Find(name) : nullptr;
    return element ? element->id : 0;
}

// Gives an interface for window ids only; an element's id yields null. The caller ends it with
// Release.
cabi::WindowElementInterface* NewEngineElementInterface(uint32_t id) {
    std::lock_guard guard(TheEngine().lock);
    return WindowOfId(id) ? new ElementInterface(id) : nullptr;
}

uint32_t GetEngineElementValue(cabi::ValueCell* out, uint32_t id) {
    if (!out) return 0;
    std::lock_guard guard(TheEngine().lock);
    Window* window = nullptr;
    Element* element = ElementOfId(id, &window);
    if (!element) return 0;
    CXValue::SetType18(static_cast<CXValue*>(out), element->text.c_str());
    return 1;
}

uint32_t SetEngineElementValue(uint32_t id, uint32_t property, const cabi::ValueCell& value) {
    std::lock_guard guard(TheEngine().lock);
    if (Window* window = WindowOfId(id)) {
        window->log.push_back(u"property " + Number(property) + u" " + TextOf(&value));
        return 1;
    }
    Window* window = nullptr;
    Element* element = ElementOfId(id, &window);
    if (!element) return 0;
    // Property 1 is the text; other numbers are logged as a set without changing the element.
    if (property == 1) element->text = TextOf(&value);
    window->log.push_back(u"set " + element->description.name + u" " + TextOf(&value));
    return 1;
}

void CallEngineElement(uint32_t family, uint32_t function, const std::vector<cabi::ValueCell*>& arguments,
                       cabi::ValueCell* result) {
    // Set first so that the early returns below leave a defined 0.
    if (result) CXValue::SetType8(static_cast<CXValue*>(result), 0);
    if (arguments.empty()) return;
    const std::u16string path = TextOf(arguments[0]);
    // Cut at the first dot: "main.LIST1" is element LIST1 of alias main, so an alias with a dot
    // cannot be reached here.
    const size_t dot = path.find(u'.');
    if (dot == std::u16string::npos) return;
    std::lock_guard guard(TheEngine().lock);
    Window* window = WindowOfAlias(path.substr(0, dot));
    Element* element = window ? window->Find(path.substr(dot + 1)) : nullptr;
    const CallName* call = nullptr;
    for (const CallName& entry : kCalls)
        if (entry.family == family && entry.function == function) call = &entry;
    if (!element || !call) {
        if (window) window->log.push_back(u"unknown " + path);
        return;
    }
    std::u16string entry = std::u16string(call->logName) + u" " + element->description.name;
    int32_t answer = 0;
    switch (call->call) {
    case Call::RunCode:
        for (size_t i = 2; i < arguments.size(); ++i) entry += u" " + TextOf(arguments[i]);
        break;
    case Call::ClearRows:
        element->rows.clear();
        element->selected = -1;
        break;
    case Call::AddRow:
        element->rows.push_back(arguments.size() > 1 ? TextOf(arguments[1]) : std::u16string());
        entry += u" " + element->rows.back();
        break;
    case Call::SelectRow:
        element->selected = arguments.size() > 1 ? IntegerOf(arguments[1]) : -1;
        entry += u" " + Number(element->selected);
        break;
    case Call::FindRow: {
        const std::u16string wanted = arguments.size() > 1 ? TextOf(arguments[1]) : std::u16string();
        // Stops at the first equal row and answers its place from 1: with rows "a", "b", "b",
        // finding "b" gives 2, and 0 means no such row.
        for (size_t i = 0; i < element->rows.size() && !answer; ++i)
            if (element->rows[i] == wanted) answer = int32_t(i + 1);
        break;
    }
    case Call::SelectedRow: answer = element->selected; break;
    case Call::Focus: break;
    }
    window->log.push_back(entry);
    if (result) CXValue::SetType8(static_cast<CXValue*>(result), answer);
}

// Replaces a script still waiting for that name.
void SetWindowScript(const std::u16string& name, const std::u16string& script) {
    std::lock_guard guard(TheEngine().lock);
    TheEngine().scripts[Upper(name)] = script;
}

std::vector<std::u16string> LastWindowLog(const std::u16string& name) {
    std::lock_guard guard(TheEngine().lock);
    auto found = TheEngine().lastLogs.find(Upper(name));
    return found == TheEngine().lastLogs.end() ? std::vector<std::u16string>() : found->second;
}

// Ends a window without a run; a script waiting for its name is kept.
uint32_t CloseEngineWindow(const char16_t* alias) {
    std::unique_ptr<Window> ended;
    {
        std::lock_guard guard(TheEngine().lock);
        Window* window = alias ? WindowOfAlias(alias) : nullptr;
        if (!window) return 0;
        window->log.push_back(u"closed");
        TheEngine().lastLogs[Upper(window->name)] = window->log;
        ended = std::move(TheEngine().windows[window->alias]);
        TheEngine().windows.erase(window->alias);
    }
    DestroyWindow(ended->handle);
    return 1;
}

int32_t OpenEngineWindowCount() {
    std::lock_guard guard(TheEngine().lock);
    return int32_t(TheEngine().windows.size());
}

// Open windows, the callback and the id counter are kept, so ids do not start again at 1.
void ResetWindowEngine() {
    std::lock_guard guard(TheEngine().lock);
    TheEngine().scripts.clear();
    TheEngine().lastLogs.clear();
}

}  // namespace vm
