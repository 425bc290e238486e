#include "vm/reports/database_manager_object.h"

#include <atomic>

#include "abi/database_context.h"
#include "abi/database_manager.h"

namespace vm {
namespace {

std::atomic<int32_t> gLiveContexts{0};

class Context final : public cabi::DatabaseContext {
public:
    Context() { ++gLiveContexts; }
    ~Context() { --gLiveContexts; }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    int32_t AddRef() override { return ++references_; }
    int32_t Release() override {
        const int32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    uint32_t BeginAccess(void*, uint32_t) override { return 0; }
    void EndAccess() override {}
    CXError* LastError() override { return nullptr; }
    uint32_t ReadFirst(const char16_t*, const char16_t*, uint32_t) override { return 0; }
    uint32_t ReadNext(const char16_t*, const char16_t*, uint32_t) override { return 0; }
    uint32_t ReadPrevious(const char16_t*, const char16_t*, uint32_t) override { return 0; }
    uint32_t IsOut(const char16_t*) override { return 1; }
    uint32_t ReadByNumber(const char16_t*, uint64_t) override { return 0; }
    uint32_t RecordState(const char16_t*) override { return 0; }
    int64_t CurrentRecordNumber(const char16_t*) override { return -1; }
    uint64_t RecordCount(const char16_t*, uint32_t) override { return 0; }
    uintptr_t SavePosition(const char16_t*, const char16_t*) override { return 0; }
    uint32_t UsePosition(uintptr_t, uint32_t) override { return 0; }
    void FreePosition(uintptr_t) override {}
    uint32_t ItemExists(const char16_t*, const char16_t*) override { return 0; }
    cabi::DatabaseItem* ItemObject(const char16_t*, const char16_t*) override { return nullptr; }
    cabi::DatabaseFile* FileObject(const char16_t*) override { return nullptr; }
    const char16_t* ObjectInformation(const char16_t*, uint32_t) override { return nullptr; }
    const char16_t* LinkDescription(const char16_t*) override { return nullptr; }
    void FreeText(const char16_t*) override {}
    uint32_t SetBoundsFilter(const char16_t*, const char16_t*, const cabi::ValueCell*, const cabi::ValueCell*) override {
        return 0;
    }
    void CancelBoundsFilter(const char16_t*) override {}
    uint32_t Seek(const char16_t*, const char16_t*, const cabi::ValueCell*, uint32_t) override { return 0; }
    uint32_t ExecuteQuery(const char16_t*, const char16_t*, uint32_t, uint32_t, uint32_t, const cabi::ValueCell*) override {
        return 0;
    }
    uint32_t ExecuteEmbeddedQuery(const char16_t*, const void*, const char16_t*, uint32_t, uint32_t, uint32_t,
                                  const cabi::ValueCell*) override {
        return 0;
    }
    uint32_t QueryExecuted(const char16_t*) override { return 0; }
    void ReleaseQuery(const char16_t*) override {}
    void CloseQuery(const char16_t*) override {}

private:
    std::atomic<int32_t> references_{1};
};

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

cabi::DatabaseManager* NewDatabaseManager() { return new Manager; }
cabi::DatabaseContext* NewDatabaseContext() { return new Context; }
int32_t LiveDatabaseContexts() { return gLiveContexts; }

}  // namespace vm
