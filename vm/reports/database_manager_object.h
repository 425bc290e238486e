// "NXManager", the VM's database manager (proxy 76, component 7, kind 11):
// OpenContext gives a reference-counted database context reading the
// project's data files from one SQLite file (database/, vm/README.md).
#pragma once
#include <cstdint>
#include <string>

namespace cabi {
class DatabaseContext;
class DatabaseManager;
struct ValueCell;
}  // namespace cabi

namespace vm {

cabi::DatabaseManager* NewDatabaseManager();
// A new context with one reference, on the data file named now.
cabi::DatabaseContext* NewDatabaseContext();
// Contexts alive now.
int32_t LiveDatabaseContexts();
// Builds on a context of this manager the view of a data file's records
// whose key lies between two values (SqliteDatabaseContext::BuildView).
uint32_t BuildView(cabi::DatabaseContext* context, const char16_t* view, const char16_t* file, const char16_t* key,
                   const cabi::ValueCell* minimum, const cabi::ValueCell* maximum);

// The device path of the SQLite file holding the data files; contexts made
// afterwards read it. The default is kDefaultDataFile.
extern const char16_t kDefaultDataFile[];
void SetDataFilePath(const std::u16string& devicePath);
std::u16string DataFilePath();

}  // namespace vm
