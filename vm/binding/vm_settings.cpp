#include "vm/binding/vm_settings.h"

#include <map>
#include <mutex>

namespace vm {
namespace {

constexpr uint32_t kDetachNotice = 3052;
constexpr uint32_t kSettingQuery = 3053;
const char16_t kVMName[] = u"Razora VM";

struct Answers {
    std::mutex lock;
    std::map<uint32_t, uintptr_t> settings;
    std::map<uint32_t, uint32_t> calls;
};

// The VM's own values: product code 6, versions 12, its name.
const std::map<uint32_t, uintptr_t>& Defaults() {
    static const std::map<uint32_t, uintptr_t> defaults = {
        {1, 6}, {5, 6}, {2, 12}, {3, reinterpret_cast<uintptr_t>(kVMName)}, {4, 0}, {7, 0}, {8, 12},
    };
    return defaults;
}

Answers& State() {
    static Answers* answers = [] {
        auto* a = new Answers;
        a->settings = Defaults();
        return a;
    }();
    return *answers;
}

}  // namespace

void SetVMSettingAnswer(uint32_t setting, uintptr_t answer) {
    std::lock_guard guard(State().lock);
    State().settings[setting] = answer;
}

uintptr_t VMSettingAnswer(uint32_t setting) {
    std::lock_guard guard(State().lock);
    auto found = State().settings.find(setting);
    return found == State().settings.end() ? 0 : found->second;
}

void ResetVMSettingAnswers() {
    std::lock_guard guard(State().lock);
    State().settings = Defaults();
}

uint32_t VMExecutionCalls(uint32_t code) {
    std::lock_guard guard(State().lock);
    return State().calls[code];
}

void ResetVMExecutionCalls() {
    std::lock_guard guard(State().lock);
    State().calls.clear();
}

uintptr_t AnswerVMExecution(uint32_t code, uintptr_t arg) {
    {
        std::lock_guard guard(State().lock);
        ++State().calls[code];
    }
    if (code == kSettingQuery) return VMSettingAnswer(uint32_t(arg));
    if (code == kDetachNotice) return 1;
    return 0;
}

}  // namespace vm
