// "NXManager", the VM's database manager (proxy 76, component 7, kind 11):
// OpenContext gives a reference-counted database context reading the
// project's data files from one SQLite file (database/, vm/README.md).
#pragma once
#include <cstdint>
#include <string>

namespace cabi {
class DatabaseContext;
class DatabaseManager;
}  // namespace cabi

namespace vm {

cabi::DatabaseManager* NewDatabaseManager();
// A new context with one reference, on the data file named now.
cabi::DatabaseContext* NewDatabaseContext();
// Contexts alive now.
int32_t LiveDatabaseContexts();

// The device path of the SQLite file holding the data files; contexts made
// afterwards read it. The default is kDefaultDataFile.
extern const char16_t kDefaultDataFile[];
void SetDataFilePath(const std::u16string& devicePath);
std::u16string DataFilePath();

}  // namespace vm
