// The item and file objects a database context hands out: each holds a
// reference on its context and reads through it.
#pragma once
#include <string>

#include "vm/reports/database/data_file_description.h"

namespace cabi {
class DatabaseItem;
class DatabaseFile;
}  // namespace cabi

namespace vm::database {

class SqliteDatabaseContext;

cabi::DatabaseItem* NewItemObject(SqliteDatabaseContext& context, ItemDescription item);
cabi::DatabaseFile* NewFileObject(SqliteDatabaseContext& context, std::u16string file);

}  // namespace vm::database
