// The gate "VarIvod": identification with a version check on the
// component's side, objects by key, the version information it keeps for
// the components it knows, and the elements and events of the VM's
// windows, and the properties of table elements and their columns.
#include <atomic>
#include <mutex>
#include <string>

#include "abi/table_element.h"
#include "abi/vm_host.h"
#include "vm/objlib/object_library.h"
#include "vm/windows/window_engine.h"

namespace {

// One set of settings serves all gates. They are read at call time, so a change also reaches gates
// made earlier.
struct GateSettings {
    std::mutex lock;
    std::u16string version = u"12.00Bw";
    uint32_t accepts = 1;
};

GateSettings& Settings() {
    static auto* settings = new GateSettings;
    return *settings;
}

// These count gates only; the keyed objects a gate hands out are not included.
std::atomic<uint32_t> gCreated{0};
std::atomic<uint32_t> gReleased{0};

// An object the gate hands out: its query answers key * 1000 + argument;
// the object of key 2 has a sub-object.
class KeyedObject final : public cabi::GateObject {
public:
    explicit KeyedObject(uint32_t key) : key_(key) {}
    void Slot1() override {}
    void Slot2() override {}
    // There is no reference count: the first Release destroys the object.
    void Release() override { delete this; }
    void Slot4() override {}
    void Slot5() override {}
    void Slot6() override {}
    void Slot7() override {}
    void Slot8() override {}
    void Slot9() override {}
    void Slot10() override {}
    void Slot11() override {}
    void Slot12() override {}
    // Each call makes a new object that the caller must release. The sub-object has key 0, so its
    // own GetSubObject answers null and the chain ends there.
    cabi::GateObject* GetSubObject() override { return key_ == 2 ? new KeyedObject(0) : nullptr; }
    void Slot14() override {}
    void Slot15() override {}
    void Slot16() override {}
    void Slot17() override {}
    void Slot18() override {}
    void Slot19() override {}
    void Slot20() override {}
    void Slot21() override {}
    void Slot22() override {}
    void Slot23() override {}
    void Slot24() override {}
    void Slot25() override {}
    void Slot26() override {}
    void Slot27() override {}
    void Slot28() override {}
    void Slot29() override {}
    void Slot30() override {}
    void Slot31() override {}
    void Slot32() override {}
    void Slot33() override {}
    // Key 2 with argument 5 answers 2005.
    uintptr_t Query(uintptr_t argument) override { return key_ * 1000 + argument; }

private:
    uint32_t key_;
};

class Gate final : public cabi::ObjectGate {
public:
    void Release() override {
        ++gReleased;
        delete this;
    }
    // Each call makes a new object, even for the same key; it ends through GiveBack or its own
    // Release, not both.
    cabi::GateObject* GetObject(uint32_t key) override { return key == 1 || key == 2 ? new KeyedObject(key) : nullptr; }
    void GiveBack(cabi::GateObject* object) override {
        if (object) object->Release();
    }
    void Slot4() override {}
    void Slot5() override {}
    const char16_t* GetVersion() override {
        std::lock_guard guard(Settings().lock);
        // Copied into the gate under the lock, so the pointer returned stays good when
        // OBJ_SetGateVersion replaces the setting. It lasts until the next GetVersion on this gate
        // or the gate's release.
        version_ = Settings().version;
        return version_.c_str();
    }
    // Neither text is compared here: the answer is whatever OBJ_SetGateAccepts last stored.
    uint32_t Identify(const char16_t* moduleName, const char16_t* version) override {
        std::lock_guard guard(Settings().lock);
        return Settings().accepts;
    }
    void Connect(cabi::IXVMHost* host) override { host_ = host; }
    void Slot9() override {}
    void GetModuleVersionInfo(const char16_t* moduleName, char16_t* buffer) override {
        static const char16_t kInfo[] = u"12.00Bw";
        if (!buffer) return;
        // copy writes no terminator, so the next line adds it. The text has 7 units, so the
        // caller's buffer needs room for at least 8. The module name plays no part in the answer.
        std::u16string_view(kInfo).copy(buffer, 259);
        buffer[std::u16string_view(kInfo).size()] = 0;
    }

    uint32_t QueryEventInterface(uint32_t, cabi::WindowEventInterface** out) override {
        if (!out) return 0;
        *out = vm::EngineEventInterface();
        return 1;
    }
    // Does nothing, so an interface from QueryEventInterface is not freed through the gate.
    void ReleaseInterface(cabi::WindowEventInterface*) override {}
    uint32_t FindElement(const char16_t* name, uint32_t parentId) override {
        return vm::FindEngineElement(name, parentId);
    }
    uint32_t GetElementInterface(uint32_t, cabi::WindowElementInterface** out, uint32_t id) override {
        if (!out) return 0;
        *out = vm::NewEngineElementInterface(id);
        // The result follows the pointer: when the engine makes no interface for the id, the
        // caller gets 0 and a null *out.
        return *out ? 1 : 0;
    }
    uint32_t GetElementValue(cabi::ValueCell* out, uint32_t id, uint32_t) override {
        return vm::GetEngineElementValue(out, id);
    }
    uint32_t SetElementValue(uint32_t id, uint32_t property, cabi::ValueCell value) override {
        return vm::SetEngineElementValue(id, property, value);
    }
    uint32_t ReadProperty(void* part, uint32_t code, cabi::ValueCell* out, CXError* error) override {
        if (!part || !out) return 0;
        // The cast from void* checks nothing: the caller must pass a pointer that was a
        // cabi::TablePart* when it became void*, or the call goes through the wrong table.
        return static_cast<cabi::TablePart*>(part)->ReadProperty(code, out, error);
    }

private:
    std::u16string version_;
    cabi::IXVMHost* host_ = nullptr;
};

}  // namespace

extern "C" cabi::ObjectGate* OBJ_pCreateGate() {
    ++gCreated;
    return new Gate();
}

extern "C" void OBJ_SetGateVersion(const char16_t* version) {
    std::lock_guard guard(Settings().lock);
    // Null is stored as an empty text, since a string cannot be assigned from a null pointer.
    Settings().version = version ? version : u"";
}

extern "C" void OBJ_SetGateAccepts(uint32_t accepts) {
    std::lock_guard guard(Settings().lock);
    Settings().accepts = accepts;
}

extern "C" uint32_t OBJ_GatesCreated() { return gCreated; }
extern "C" uint32_t OBJ_GatesReleased() { return gReleased; }

// Each setter takes the settings lock itself; holding it here as well would deadlock, as
// std::mutex is not recursive. A gate made before the reset and released after it counts as
// released but not as created.
extern "C" void OBJ_ResetGate() {
    OBJ_SetGateVersion(u"12.00Bw");
    OBJ_SetGateAccepts(1);
    gCreated = 0;
    gReleased = 0;
}
