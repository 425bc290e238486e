/*
 * Reads window descriptions out of a module's resource and finds one by name.
 * FindWindowDescription loads the resource text, has ParseWindowDescriptions turn it into a list,
 * and compares names with SameElementName. The whole text is parsed on each lookup and nothing is
 * cached, so the result is the caller's own copy.
 */
#include "vm/windows/window_descriptions.h"

#include <sstream>

#include "platform/system/resources.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

struct KindName {
    const char* name;
    ElementKind kind;
};

const KindName kKinds[] = {{"code", ElementKind::Code},     {"list", ElementKind::List},
                           {"combo", ElementKind::Combo},   {"edit", ElementKind::Edit},
                           {"button", ElementKind::Button}, {"text", ElementKind::Text}};

std::u16string Wide(const std::string& text) { return Utf16(text.data(), int(text.size())); }

// Folds only a to z, so accented letters must match exactly: "é" and "É" stay different names.
char16_t Folded(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

bool SameElementName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

std::vector<WindowDescription> ParseWindowDescriptions(const std::string& text) {
    std::vector<WindowDescription> windows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first, second;
        if (!(words >> first >> second)) continue;
        // The lower-case word "window" opens a new window whatever follows it, so no element can
        // bear that name; elements before the first window are dropped.
        if (first == "window") {
            windows.push_back({Wide(second), {}});
            continue;
        }
        if (windows.empty()) continue;
        for (const KindName& kind : kKinds)
            if (second == kind.name) windows.back().elements.push_back({Wide(first), kind.kind});
    }
    return windows;
}

std::optional<WindowDescription> FindWindowDescription(void* module, const char16_t* type, uint32_t id,
                                                       const std::u16string& name) {
    if (!module || !type) return std::nullopt;
    auto* handle = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(handle, MAKEINTRESOURCEW(WORD(id)), reinterpret_cast<LPCWSTR>(type));
    if (!found) return std::nullopt;
    // Resource bytes carry no terminator, so the length comes from SizeofResource; the memory
    // stays with the module and needs no freeing.
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(handle, found)));
    if (!bytes) return std::nullopt;
    for (WindowDescription& window : ParseWindowDescriptions(std::string(bytes, SizeofResource(handle, found))))
        if (SameElementName(window.name, name)) return window;
    return std::nullopt;
}

}  // namespace vm
