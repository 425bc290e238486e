#include "vm/reports/database/database_objects.h"

#include "abi/database_context.h"
#include "vm/reports/database/sqlite_database_context.h"

namespace vm::database {
namespace {

class ItemObject final : public cabi::DatabaseItem {
public:
    ItemObject(SqliteDatabaseContext& context, ItemDescription item) : context_(context), item_(std::move(item)) {
        context_.AddRef();
    }
    ~ItemObject() { context_.Release(); }
    ItemObject(const ItemObject&) = delete;
    ItemObject& operator=(const ItemObject&) = delete;

    uint32_t ValueType() override { return item_.type; }
    uint32_t SizeInBytes() override { return item_.size; }
    uint32_t DescriptionKind() override { return item_.kind; }
    uint32_t IsKey() override { return item_.key ? 1 : 0; }
    uint32_t DatabaseType() override { return item_.databaseType; }
    uint32_t Property(uint32_t code, uint32_t index) override {
        if (code != cabi::kItemNullState) return 0;
        return context_.IsItemNull(item_, int32_t(index)) ? 1 : 0;
    }
    uint32_t ReadValue(uint32_t index, cabi::ValueCell* out) override {
        return context_.ReadItem(item_, int32_t(index), out) ? 1 : 0;
    }
    void Release() override { delete this; }

private:
    SqliteDatabaseContext& context_;
    ItemDescription item_;
};

class FileObject final : public cabi::DatabaseFile {
public:
    FileObject(SqliteDatabaseContext& context, std::u16string file) : context_(context), file_(std::move(file)) {
        context_.AddRef();
    }
    ~FileObject() { context_.Release(); }
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    // Every data file is a table whose records are row ids.
    uint32_t Kind() override { return cabi::kFileByRecordNumber; }
    uint32_t KeyOptions(const char16_t* key) override {
        std::optional<ItemDescription> item = context_.Describe(file_.c_str(), key);
        return item && item->key ? item->keyOptions : 0;
    }
    void Release() override { delete this; }

private:
    SqliteDatabaseContext& context_;
    std::u16string file_;
};

}  // namespace

cabi::DatabaseItem* NewItemObject(SqliteDatabaseContext& context, ItemDescription item) {
    return new ItemObject(context, std::move(item));
}

cabi::DatabaseFile* NewFileObject(SqliteDatabaseContext& context, std::u16string file) {
    return new FileObject(context, std::move(file));
}

}  // namespace vm::database
