#include "vm/binding/component_error_text.h"

#include "frame/errors/xerror.h"
#include "vm/binding/utf8_text.h"

namespace vm {

std::string ComponentErrorText(const CXError* error) {
    if (!error || error->GetStatus() == 1) return "";
    return ", error " + std::to_string(error->GetErrorId()) + ": " + Utf8(error->GetMessage());
}

void ClearComponentError(CXError* error) {
    if (error) error->Clear();
}

}  // namespace vm
