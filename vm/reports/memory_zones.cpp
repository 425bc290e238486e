/*
 * Keeps one table of named value lists and one failure switch for the whole process, and serves
 * them through objects that hold no state of their own, so a zone set after an object was created
 * is visible to it too. The setters and the object's queries take the table's mutex before
 * touching it, while the lookup and failure helpers count on their caller to hold it.
 */
#include "vm/reports/memory_zones.h"

#include <atomic>
#include <map>
#include <mutex>
#include <new>
#include <utility>

#include "abi/vm_memory_zone.h"
#include "frame/errors/xerror.h"
#include "vm/procedures/procedure_run.h"

namespace vm {
namespace {

constexpr uint32_t kFailedStatus = 3;

struct Zones {
    std::mutex lock;
    std::map<std::u16string, std::vector<procedures::Value>, procedures::NoCaseLess> byName;
    bool failing = false;
};

Zones& TheZones() {
    // Allocated once and not deleted, so the table can still be used while static objects are
    // being destroyed.
    static auto* zones = new Zones;
    return *zones;
}

std::atomic<int32_t> gLive{0};

// Sets the error of a call the tests make fail: true when it fails.
bool Failing(CXError* error) {
    if (!TheZones().failing) return false;
    if (error) {
        error->SetStatus(kFailedStatus);
        error->AppendMessageLine(u"memory zone unavailable");
    }
    return true;
}

class MemoryZoneObject final : public cabi::VMMemoryZone {
public:
    MemoryZoneObject() { ++gLive; }
    ~MemoryZoneObject() { --gLive; }
    MemoryZoneObject(const MemoryZoneObject&) = delete;
    MemoryZoneObject& operator=(const MemoryZoneObject&) = delete;

    void Release() override { delete this; }
    uint32_t ZoneExists(const char16_t* zone, CXError* error) override {
        std::lock_guard hold(TheZones().lock);
        if (Failing(error)) return 0;
        return zone && TheZones().byName.count(zone) ? 1 : 0;
    }
    uint32_t ElementCount(const char16_t* zone, int32_t* count, CXError* error) override {
        std::lock_guard hold(TheZones().lock);
        const std::vector<procedures::Value>* elements = Find(zone, error);
        if (!elements || !count) return 0;
        *count = int32_t(elements->size());
        return 1;
    }
    uint32_t GetElement(const char16_t* zone, int32_t position, cabi::ValueCell* value, CXError* error) override {
        std::lock_guard hold(TheZones().lock);
        const std::vector<procedures::Value>* elements = Find(zone, error);
        // Positions start at 1: in a list of 3, positions 1 to 3 are served, while 0 and 4 answer
        // 0 and leave the cell alone.
        if (!elements || !value || position < 1 || size_t(position) > elements->size()) return 0;
        procedures::StoreInCell((*elements)[size_t(position) - 1], value);
        return 1;
    }

private:
    // Must not lock: the calling method already holds the mutex, which is not recursive. The
    // pointer is good only until that lock is released, as a setter may then replace the list. A
    // missing zone gives null without filling the error.
    static const std::vector<procedures::Value>* Find(const char16_t* zone, CXError* error) {
        if (Failing(error) || !zone) return nullptr;
        auto found = TheZones().byName.find(zone);
        return found == TheZones().byName.end() ? nullptr : &found->second;
    }
};

}  // namespace

void SetMemoryZone(const std::u16string& zone, std::vector<procedures::Value> elements) {
    std::lock_guard hold(TheZones().lock);
    TheZones().byName[zone] = std::move(elements);
}

void RemoveMemoryZones() {
    std::lock_guard hold(TheZones().lock);
    TheZones().byName.clear();
    TheZones().failing = false;
}

void FailMemoryZoneCalls(bool fail) {
    std::lock_guard hold(TheZones().lock);
    TheZones().failing = fail;
}

cabi::VMMemoryZone* NewMemoryZoneObject() { return new (std::nothrow) MemoryZoneObject; }
int32_t LiveMemoryZoneObjects() { return gLive; }

}  // namespace vm
