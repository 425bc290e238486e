/*
 * Makes the database managers and the contexts they hand out, and holds one data file path for the
 * whole process, under a lock. A context gets its own copy of that path when it is made, so a path
 * set later reaches the contexts made after it and leaves the others as they were.
 */
#include "vm/reports/database_manager_object.h"

#include <mutex>

#include "abi/database_manager.h"
#include "vm/reports/database/sqlite_database_context.h"

namespace vm {
namespace {

std::mutex gPathLock;
std::u16string gDataFile = kDefaultDataFile;

class Manager final : public cabi::DatabaseManager {
public:
    void Release() override { delete this; }
    // A context of its own, or one more reference on the base.
    cabi::DatabaseContext* OpenContext(cabi::DatabaseContext* base, uint32_t, uint32_t) override {
        if (!base) return NewDatabaseContext();
        base->AddRef();
        return base;
    }
};

}  // namespace

const char16_t kDefaultDataFile[] = u"\\Razora\\Donnees.db";

cabi::DatabaseManager* NewDatabaseManager() { return new Manager; }
cabi::DatabaseContext* NewDatabaseContext() { return new database::SqliteDatabaseContext(DataFilePath()); }
int32_t LiveDatabaseContexts() { return database::SqliteDatabaseContext::Live(); }

uint32_t BuildView(cabi::DatabaseContext* context, const char16_t* view, const char16_t* file, const char16_t* key,
                   const cabi::ValueCell* minimum, const cabi::ValueCell* maximum) {
    // A null context, or one of another class, gives null here; the answer is then 0 and nothing
    // is built.
    auto* own = dynamic_cast<database::SqliteDatabaseContext*>(context);
    return own ? own->BuildView(view, file, key, minimum, maximum) : 0;
}

void SetDataFilePath(const std::u16string& devicePath) {
    std::lock_guard<std::mutex> hold(gPathLock);
    gDataFile = devicePath;
}

std::u16string DataFilePath() {
    std::lock_guard<std::mutex> hold(gPathLock);
    return gDataFile;
}

}  // namespace vm
