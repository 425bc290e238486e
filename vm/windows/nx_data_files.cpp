#include "vm/windows/nx_data_files.h"

#include "frame/errors/xerror.h"
#include "vm/reports/database_manager_object.h"
#include "vm/values/argument_cells.h"

namespace vm {
namespace {

constexpr uint32_t kDateType = 24, kTimeType = 25;
constexpr uint32_t kDateItem = 14, kTimeItem = 11;
constexpr uint32_t kIntegerType = 8;
constexpr uint32_t kPlainItem = uint32_t(-1);
constexpr uint32_t kFreePosition = 4;

class NXItem final : public cabi::ChartDataItem {
public:
    explicit NXItem(cabi::DatabaseItem* item) : item_(item) {}
    int32_t Release() override {
        item_->Release();
        delete this;
        return 0;
    }
    uint32_t ReadValue(cabi::ValueCell* out, int32_t, uint32_t) override { return item_->ReadValue(kPlainItem, out); }
    uint32_t ReadProperty(int32_t, uint32_t property, cabi::ValueCell* out, uint32_t) override {
        if (property != cabi::kNullIndicator) return 0;
        const int32_t isNull = item_->Property(cabi::kNullIndicator, kPlainItem) ? 1 : 0;
        return vm::values::FillArgumentCell(out, &isNull, kIntegerType, kIntegerType) < 100;
    }
    uint32_t Type() override {
        const uint32_t type = item_->ValueType() & 0xFF;
        return type == kDateType ? kDateItem : type == kTimeType ? kTimeItem : type;
    }

private:
    cabi::DatabaseItem* item_;
};

}  // namespace

NXDataFiles::NXDataFiles() : context_(NewDatabaseContext()) {}

NXDataFiles::~NXDataFiles() {
    if (context_) context_->Release();
}

void NXDataFiles::BeginContext(cabi::ChartWindowObject*, uintptr_t) {
    if (context_ && context_->BeginAccess(nullptr, 0)) ++open_;
}

void NXDataFiles::EndContext() {
    if (open_ <= 0) return;
    --open_;
    context_->EndAccess();
}

uint32_t NXDataFiles::FileStatus(const char16_t* file) {
    cabi::DatabaseFile* found = context_ && file ? context_->FileObject(file) : nullptr;
    if (!found) return 2;
    found->Release();
    return cabi::kOrdinaryFile;
}

uint32_t NXDataFiles::ItemExists(const char16_t* file, const char16_t* item) {
    return context_ && file && item && context_->ItemExists(file, item);
}

cabi::ChartDataItem* NXDataFiles::ItemHandle(const char16_t* file, const char16_t* item) {
    cabi::DatabaseItem* found = context_ && file && item ? context_->ItemObject(file, item) : nullptr;
    return found ? new NXItem(found) : nullptr;
}

uint32_t NXDataFiles::SavePosition(uintptr_t* state, const char16_t* file, uint32_t) {
    if (!context_ || !state || !file) return 0;
    *state = context_->SavePosition(file, nullptr);
    return *state != 0;
}

uint32_t NXDataFiles::RestorePosition(uintptr_t state, uint32_t option) {
    if (!context_ || !state) return 0;
    const uint32_t restored = context_->UsePosition(state, option);
    context_->UsePosition(state, kFreePosition);
    return restored;
}

uint32_t NXDataFiles::ReadFirst(const char16_t* file, const char16_t* key, uint32_t option) {
    if (!context_ || !file) return 0;
    ++passes;
    const std::u16string& by = keys_[file] = key ? key : u"";
    return context_->ReadFirst(file, by.empty() ? nullptr : by.c_str(), option) && !context_->IsOut(file);
}

uint32_t NXDataFiles::ReadNext(const char16_t* file, const char16_t*, uint32_t option) {
    if (!context_ || !file) return 0;
    const std::u16string& by = keys_[file];
    return context_->ReadNext(file, by.empty() ? nullptr : by.c_str(), option) && !context_->IsOut(file);
}

uint32_t NXDataFiles::ReadFailed(const char16_t*) {
    return context_ && context_->LastError() && context_->LastError()->GetErrorId() != 0;
}

}  // namespace vm
