#include "tests/support/tree_paths.h"

#include <cstdlib>

namespace tree {
namespace {

const char* Setting(const char* name, const char* configured) {
    const char* value = std::getenv(name);
    return value && *value ? value : configured;
}

}  // namespace

const char* Build() { return Setting("RAZORA_BUILD", RAZORA_CONFIGURED_BUILD); }
const char* Source() { return Setting("RAZORA_SOURCE", RAZORA_CONFIGURED_SOURCE); }
const char* Python() { return Setting("RAZORA_PYTHON", RAZORA_CONFIGURED_PYTHON); }

}  // namespace tree
