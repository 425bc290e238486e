// The window object's derived object over the project's data files as
// "NXManager" reads them from SQLite (a database context of its own): a
// data file the description names has status 0, any other (no database,
// no such table, a file that is not SQLite) status 2; date and time items
// answer 14 and 11. Data files have no default key: a file without its
// own key item is read in record order. Reading next goes on along the
// key the file was first read by.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "abi/chart_sources.h"
#include "abi/database_context.h"

namespace vm {

class NXDataFiles final : public cabi::ChartDataFiles {
public:
    NXDataFiles();
    ~NXDataFiles();
    NXDataFiles(const NXDataFiles&) = delete;
    NXDataFiles& operator=(const NXDataFiles&) = delete;

    int32_t AddRef() override { return ++refCount_; }
    int32_t Release() override { return --refCount_; }
    void BeginContext(cabi::ChartWindowObject*, uintptr_t) override;
    void EndContext() override;
    uint32_t FileStatus(const char16_t* file) override;
    uint32_t CheckDescriptor(cabi::ChartFileDescriptor*) override { return 1; }
    uint32_t ItemExists(const char16_t* file, const char16_t* item) override;
    cabi::ChartDataItem* ItemHandle(const char16_t* file, const char16_t* item) override;
    uint32_t SavePosition(uintptr_t* state, const char16_t* file, uint32_t) override;
    uint32_t RestorePosition(uintptr_t state, uint32_t option) override;
    uint32_t FileProperty(const char16_t*, int32_t, uint32_t, cabi::ValueCell*, uint32_t) override { return 0; }
    uint32_t ReadFirst(const char16_t* file, const char16_t* key, uint32_t option) override;
    uint32_t ReadNext(const char16_t* file, const char16_t* key, uint32_t option) override;
    // The context's last error after a read that did not move.
    uint32_t ReadFailed(const char16_t* file) override;

    uint32_t passes = 0;  // ReadFirst calls
    int32_t References() const { return refCount_; }

private:
    int32_t refCount_ = 0;
    cabi::DatabaseContext* context_;
    int32_t open_ = 0;
    std::map<std::u16string, std::u16string> keys_;
};

}  // namespace vm
