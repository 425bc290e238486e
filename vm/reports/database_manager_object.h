// "NXManager", the VM's database manager (proxy 76, component 7, kind 11):
// OpenContext gives a reference-counted database context. The context's
// data operations answer failure until the VM's data files exist
// (vm/library/pending_operations.h).
#pragma once
#include <cstdint>

namespace cabi {
class DatabaseContext;
class DatabaseManager;
}  // namespace cabi

namespace vm {

cabi::DatabaseManager* NewDatabaseManager();
// A new context with one reference.
cabi::DatabaseContext* NewDatabaseContext();
// Contexts alive now.
int32_t LiveDatabaseContexts();

}  // namespace vm
