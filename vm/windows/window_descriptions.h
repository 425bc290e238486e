// The window descriptions of a component's "VXL" resource: UTF-8 lines,
//   window NAME
//     NAME KIND
// an element per line under its window (KIND one of code, list, combo,
// edit, button, text); "#" starts a comment, blank lines are skipped.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm {

enum class ElementKind { Code, List, Combo, Edit, Button, Text };

struct ElementDescription {
    std::u16string name;
    ElementKind kind;
};

struct WindowDescription {
    std::u16string name;
    std::vector<ElementDescription> elements;
};

// The windows of a resource text; lines that are not understood are
// skipped.
std::vector<WindowDescription> ParseWindowDescriptions(const std::string& text);

// The window `name` (case ignored) in resource `id` of type `type` of
// `module`; none when the module, the resource or the window is missing.
std::optional<WindowDescription> FindWindowDescription(void* module, const char16_t* type, uint32_t id,
                                                       const std::u16string& name);

bool SameElementName(const std::u16string& a, const std::u16string& b);

}  // namespace vm
