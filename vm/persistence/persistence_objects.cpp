// The "Persistance" object over the store file, and the application object
// the VM link holds, whose object 8 names the store.
#include <atomic>
#include <cstring>
#include <new>

#include "abi/vm_application_object.h"
#include "abi/vm_memory_zone.h"
#include "abi/vm_persistence_store.h"
#include "vm/persistence/application_object.h"
#include "vm/persistence/persistence_store.h"
#include "vm/reports/memory_zones.h"

namespace vm {
namespace {

std::atomic<int> gLiveStores{0};
std::atomic<bool> gOffered{true};

class PersistenceStore final : public cabi::VMPersistenceStore {
public:
    // Construction and destruction keep the count that LivePersistenceStores returns, so a store
    // left unreleased shows up there.
    PersistenceStore() { ++gLiveStores; }
    ~PersistenceStore() { --gLiveStores; }
    void AddReference() override { ++references_; }
    // The count starts at 1 for the creator, and the last Release deletes the object, which must
    // not be touched afterwards.
    void Release() override {
        if (--references_ == 0) delete this;
    }
    // Returns 1 with a new text the caller gives back through FreeText. A missing value yields the
    // default, or an empty text without one. Damaged data or lack of memory returns 0 and leaves
    // *text null.
    uint32_t ReadValue(const char16_t* section, const char16_t* name, char16_t** text, const char16_t* defaultText,
                       CXError*) override {
        if (!text) return 0;
        *text = nullptr;
        std::u16string value;
        const StoreRead read = ReadStoredValue(section ? section : u"", name ? name : u"", value);
        if (read == StoreRead::Damaged) return 0;
        if (read == StoreRead::Missing) value = defaultText ? defaultText : u"";
        *text = new (std::nothrow) char16_t[value.size() + 1];
        if (!*text) return 0;
        // The size counts the terminator: five characters copy 12 bytes.
        std::memcpy(*text, value.c_str(), (value.size() + 1) * sizeof(char16_t));
        return 1;
    }
    void FreeText(char16_t* text) override { delete[] text; }

private:
    std::atomic<int> references_{1};
};

class StorePart final : public cabi::VMApplicationPart {
public:
    // Parts are not counted: GetObject makes a new one for each request, and its receiver must
    // release it exactly once.
    void Release() override { delete this; }
    // Kind 2: the store's proxy; kind 1: the component reference of the
    // memory-zone object.
    uint32_t Identifier(uint32_t kind) override {
        if (kind == cabi::kComponentReferenceKind) return kMemoryZoneReference;
        return kind == 2 ? kStoreIdentifier : 0;
    }
};

// One for the life of the VM: references are counted but never free it.
class Application final : public cabi::VMApplicationObject {
public:
    void AddReference() override {}
    void Release() override {}
    uint32_t IsUsable() override { return 1; }
    cabi::VMApplicationPart* GetObject(uint32_t number, CXError*) override {
        return number == kStoreObject ? new (std::nothrow) StorePart : nullptr;
    }
};

}  // namespace

cabi::VMPersistenceStore* NewPersistenceStore() { return new (std::nothrow) PersistenceStore; }

int LivePersistenceStores() { return gLiveStores; }

cabi::VMApplicationObject* TheApplicationObject() {
    static Application application;
    // Withdrawing the object affects later calls only; pointers already handed out stay valid, as
    // the static object remains.
    return gOffered ? &application : nullptr;
}

void OfferApplicationObject(bool offered) { gOffered = offered; }

}  // namespace vm
