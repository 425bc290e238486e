// The page object's journal: every call and every record it receives, one
// JSON object a line, appended to the file the page object settings name
// (none: no journal). Golden tests compare these lines.
#pragma once
#include <cstdint>
#include <string>

#include "abi/page_object.h"
#include "vm/page_object/page_element.h"

namespace vm {

class RecordLog {
public:
    explicit RecordLog(uint32_t kind) : kind_(kind) {}
    void Call(const char* operation, int64_t result);
    void Document(const char16_t* path, const cabi::PageDocumentRecord& record);
    void Format(const cabi::PageFormatRecord& record);
    void Element(const PageElement& element);

private:
    void Write(const std::string& line);
    uint32_t kind_;
};

// A UTF-16 text as a JSON string (quotes included).
std::string JsonText(const std::u16string& text);

}  // namespace vm
