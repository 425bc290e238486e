/*
 * Implements the item and file objects that callers see through the cabi interfaces, both reading
 * through their context and holding a reference on it while handed out. Item objects are recycled:
 * HandOut takes a spare or makes a new one, and Release gives it back through Keep. File objects
 * are made anew for each request and delete themselves on release.
 */
#include "vm/reports/database/database_objects.h"

#include "abi/database_context.h"
#include "vm/reports/database/sqlite_database_context.h"

namespace vm::database {
namespace {

// Handed out, it holds a reference on its context; released, it goes back
// to the context's spares.
class ItemObject final : public cabi::DatabaseItem {
public:
    ItemObject(SqliteDatabaseContext& context, SpareItemObjects& spares) : context_(context), spares_(spares) {}
    ItemObject(const ItemObject&) = delete;
    ItemObject& operator=(const ItemObject&) = delete;

    // A recycled object still carries the item and slot of its last use, so both are replaced
    // here.
    void HandOut(const ItemDescription& item) {
        item_ = item;
        slot_ = ColumnSlot();
        context_.AddRef();
    }

    uint32_t ValueType() override { return item_.type; }
    uint32_t SizeInBytes() override { return item_.size; }
    uint32_t DescriptionKind() override { return item_.kind; }
    uint32_t IsKey() override { return item_.key ? 1 : 0; }
    uint32_t DatabaseType() override { return item_.databaseType; }
    uint32_t Property(uint32_t code, uint32_t index) override {
        if (code != cabi::kItemNullState) return 0;
        return context_.IsItemNull(item_, int32_t(index), slot_) ? 1 : 0;
    }
    uint32_t ReadValue(uint32_t index, cabi::ValueCell* out) override {
        return context_.ReadItem(item_, int32_t(index), slot_, out) ? 1 : 0;
    }
    // The context may go with its reference, and its spares with it.
    void Release() override {
        // Copied to a local because Keep deletes this object when the spares are full, after which
        // context_ could not be read.
        SqliteDatabaseContext& context = context_;
        spares_.Keep(this);
        context.Release();
    }

private:
    SqliteDatabaseContext& context_;
    SpareItemObjects& spares_;
    ItemDescription item_;
    ColumnSlot slot_;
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
        // An unknown item and one that is not a key both give 0.
        return item && item->key ? item->keyOptions : 0;
    }
    void Release() override { delete this; }

private:
    SqliteDatabaseContext& context_;
    std::u16string file_;
};

}  // namespace

SpareItemObjects::~SpareItemObjects() {
    // Only released objects are in the list; one that is handed out has left it.
    for (cabi::DatabaseItem* object : spare_) delete static_cast<ItemObject*>(object);
}

cabi::DatabaseItem* SpareItemObjects::HandOut(SqliteDatabaseContext& context, const ItemDescription& item) {
    ItemObject* object = nullptr;
    if (spare_.empty()) {
        object = new ItemObject(context, *this);
    } else {
        // A spare keeps the context it was built with, and the context argument plays no part in
        // this branch, so one set of spares must serve one context.
        object = static_cast<ItemObject*>(spare_.back());
        spare_.pop_back();
    }
    object->HandOut(item);
    return object;
}

void SpareItemObjects::Keep(cabi::DatabaseItem* object) {
    // With 16 spares already kept, the seventeenth object released is deleted.
    if (spare_.size() >= kSpareLimit) {
        delete static_cast<ItemObject*>(object);
        return;
    }
    spare_.push_back(object);
}

cabi::DatabaseFile* NewFileObject(SqliteDatabaseContext& context, std::u16string file) {
    return new FileObject(context, std::move(file));
}

}  // namespace vm::database
