#include "tests/support/built_files.h"

#include <dlfcn.h>

#include <cstdlib>
#include "tests/support/tree_paths.h"

namespace built {

std::string LibraryPath(const std::string& file) { return std::string(tree::Build()) + "/lib/" + file; }

bool StillLoaded(const std::string& file) {
    void* handle = dlopen(LibraryPath(file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

}  // namespace built
