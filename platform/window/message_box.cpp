#include "platform/window/message_box.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_box_script.h"
#include "platform/window/window.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <span>

namespace platform::window {
namespace {

struct ButtonSet {
    int buttons[3];
    int count;
};

// The buttons of each box type, left to right.
constexpr ButtonSet kButtons[] = {
    {{IDOK}, 1},
    {{IDOK, IDCANCEL}, 2},
    {{IDABORT, IDRETRY, IDIGNORE}, 3},
    {{IDYES, IDNO, IDCANCEL}, 3},
    {{IDYES, IDNO}, 2},
    {{IDRETRY, IDCANCEL}, 2},
    {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3},
};

struct Script {
    std::mutex lock;
    std::deque<int> answers;
    std::vector<MessageBoxRecord> records;
};

Script& TheScript()
{
    static Script* script = new Script;
    return *script;
}

// The scripted answer when it is one of the box's buttons, else the default
// button (MB_DEFBUTTONn, the first one when n is past the last button).
int Answer(const ButtonSet& set, UINT type, std::deque<int>& answers)
{
    std::span<const int> buttons(set.buttons, size_t(set.count));
    if (!answers.empty()) {
        int scripted = answers.front();
        answers.pop_front();
        if (std::find(buttons.begin(), buttons.end(), scripted) != buttons.end())
            return scripted;
    }
    size_t defaultButton = (type & MB_DEFMASK) >> 8;
    return buttons[defaultButton < buttons.size() ? defaultButton : 0];
}

} // namespace

void QueueMessageBoxAnswer(int answer)
{
    Script& script = TheScript();
    std::lock_guard guard(script.lock);
    script.answers.push_back(answer);
}

std::vector<MessageBoxRecord> MessageBoxRecords()
{
    Script& script = TheScript();
    std::lock_guard guard(script.lock);
    return script.records;
}

void ResetMessageBoxScript()
{
    Script& script = TheScript();
    std::lock_guard guard(script.lock);
    script.answers.clear();
    script.records.clear();
}

} // namespace platform::window

using namespace platform::window;

// A null caption shows as "Error", as on the device.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    UINT kind = type & MB_TYPEMASK;
    if (kind >= std::size(kButtons)) {
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    Script& script = TheScript();
    std::lock_guard guard(script.lock);
    int answer = Answer(kButtons[kind], type, script.answers);
    script.records.push_back(MessageBoxRecord{owner, caption ? caption : u"Error", text ? text : u"", type, answer});
    return answer;
}
