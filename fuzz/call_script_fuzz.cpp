// Any text read as a call script; every literal read formats back and reads
// again as the same literal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vm/host/call_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto script = vm::ParseCallScript(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& call : script.calls) {
        std::string again = call.name + "(";
        for (size_t i = 0; i < call.arguments.size(); ++i)
            again += (i ? "," : "") + vm::FormatLiteral(call.arguments[i]);
        const auto reread = vm::ParseCallScript(again + ")");
        if (reread.calls.size() != 1 || reread.calls[0].arguments != call.arguments) std::abort();
    }
    return 0;
}
