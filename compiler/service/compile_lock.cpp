/*
 * Hands out a single mutex, built on first call, that its holder may lock again.
 */
#include "compiler/service/compile_lock.h"

namespace compiler {

std::recursive_mutex& CompileLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace compiler
