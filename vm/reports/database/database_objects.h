// The item and file objects a database context hands out: each holds a
// reference on its context and reads through it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "vm/reports/database/data_file_description.h"

namespace cabi {
class DatabaseItem;
class DatabaseFile;
}  // namespace cabi

namespace vm::database {

class SqliteDatabaseContext;

// The item objects of one context, kept when released for the next ones it
// hands out, so that a read of an item allocates none.
class SpareItemObjects {
public:
    SpareItemObjects() = default;
    ~SpareItemObjects();
    SpareItemObjects(const SpareItemObjects&) = delete;
    SpareItemObjects& operator=(const SpareItemObjects&) = delete;

    cabi::DatabaseItem* HandOut(SqliteDatabaseContext& context, const ItemDescription& item);
    void Keep(cabi::DatabaseItem* object);

private:
    // More released at once than this are freed.
    static constexpr size_t kSpareLimit = 16;
    std::vector<cabi::DatabaseItem*> spare_;
};

cabi::DatabaseFile* NewFileObject(SqliteDatabaseContext& context, std::u16string file);

}  // namespace vm::database
