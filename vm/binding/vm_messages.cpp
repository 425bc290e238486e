#include "vm/binding/vm_messages.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace vm {
namespace {

struct Texts {
    std::mutex lock;
    std::map<uint32_t, std::u16string> byId;
};

Texts& TheTexts() {
    static auto* texts = new Texts;
    return *texts;
}

}  // namespace

void SetVMMessageText(uint32_t id, std::u16string text) {
    std::lock_guard guard(TheTexts().lock);
    TheTexts().byId[id] = std::move(text);
}

void ClearVMMessageTexts() {
    std::lock_guard guard(TheTexts().lock);
    TheTexts().byId.clear();
}

uint32_t VMMessageText(uint32_t id, char16_t* buffer, uint32_t size) {
    std::lock_guard guard(TheTexts().lock);
    auto found = TheTexts().byId.find(id);
    if (found == TheTexts().byId.end()) return 0;
    const std::u16string& text = found->second;
    if (buffer && size) {
        size_t copied = std::min<size_t>(text.size(), size - 1);
        std::copy_n(text.data(), copied, buffer);
        buffer[copied] = 0;
    }
    return uint32_t(text.size());
}

}  // namespace vm
