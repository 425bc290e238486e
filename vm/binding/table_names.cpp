#include "vm/binding/table_names.h"

#include "platform/text/code_pages.h"

namespace vm {

std::string TableNameUtf8(const char* name) {
    if (!name || !*name) return std::string();
    int units = MultiByteToWideChar(1252, 0, name, -1, nullptr, 0);
    std::u16string wide(size_t(units), u'\0');
    MultiByteToWideChar(1252, 0, name, -1, wide.data(), units);
    int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out.data(), bytes, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

}  // namespace vm
