#include "frame/component/object_gate.h"

#include <string>

#include "frame/component/component_descriptor.h"
#include "frame/component/module_state.h"
#include "frame/errors/xerror.h"
#include "frame/support/little_endian.h"
#include "frame/support/version_compare.h"
#include "platform/system/modules.h"
#include "platform/system/resources.h"

namespace frame {
namespace {

constexpr uint32_t kGateKind = 18;
const char16_t kGateName[] = u"VarIvod";
const char16_t kObjectLibrary[] = u"VX120OBJ.DLL";
constexpr uint32_t kMessageRefused = 28117;
constexpr uint32_t kMessageTooOld = 28567;
constexpr uint32_t kRefusedStatus = 3;
constexpr uint32_t kPathSize = 260;

cabi::ObjectGate* gGate = nullptr;
int32_t gUseCount = 0;
void* gObjectLibrary = nullptr;

void ModulePath(void* module, char16_t* path) {
    path[0] = 0;
    if (module) GetModuleFileNameW(static_cast<HMODULE>(module), path, kPathSize);
}

// Inserts: %1 this module, %2 its version, %3 its file, %4 the object
// library, %5 its file, %6 the lowest accepted version, %7 the version the
// gate holds for this module. Versions go as 8-bit texts.
void ReportRefusal(CXError* error, uint32_t message, cabi::ObjectGate* gate) {
    if (!error) return;
    const ComponentDescriptor& self = ThisComponent();
    char16_t ownPath[kPathSize];
    char16_t libraryPath[kPathSize];
    char16_t versionInfo[kPathSize] = {};
    ModulePath(ComponentModule(), ownPath);
    ModulePath(GetModuleHandleW(kObjectLibrary), libraryPath);
    gate->GetModuleVersionInfo(self.moduleName, versionInfo);
    std::string version8(self.version, self.version + std::char_traits<char16_t>::length(self.version));
    const char16_t* lowest = self.lowestGateVersion;
    std::string lowest8(lowest, lowest + std::char_traits<char16_t>::length(lowest));
    error->AddMessage(message, self.moduleName, version8.c_str(), ownPath, kObjectLibrary, libraryPath, lowest8.c_str(),
                      versionInfo);
    error->SetStatus(kRefusedStatus);
}

// A resource of the object library: its bytes and size, or null.
const uint8_t* Resource(const char16_t* name, uint32_t* size) {
    HMODULE module = static_cast<HMODULE>(gObjectLibrary);
    if (!module) return nullptr;
    HRSRC found = FindResourceW(module, name, RT_RCDATA);
    if (!found) return nullptr;
    *size = SizeofResource(module, found);
    return static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
}

}  // namespace

uint32_t bOpenObjectGate(cabi::IXVMHost* host, CXError* error) {
    if (gGate) {
        ++gUseCount;
        return 1;
    }
    if (!host) return 0;
    auto* gate = static_cast<cabi::ObjectGate*>(host->CreateVMObject(kGateKind, 1, kGateName, error));
    if (!gate) return 0;
    gObjectLibrary = host->GetObjectLibrary(1, error);
    const ComponentDescriptor& self = ThisComponent();
    bool accepted = gate->Identify(self.moduleName, self.version) != 0;
    if (accepted && !bVersionLess(gate->GetVersion(), self.lowestGateVersion)) {
        gate->Connect(host);
        gGate = gate;
        ++gUseCount;
        return 1;
    }
    ReportRefusal(error, accepted ? kMessageTooOld : kMessageRefused, gate);
    gate->Release();
    return 0;
}

void CloseObjectGate() {
    if (--gUseCount >= 1 || !gGate) return;
    gGate->Release();
    gGate = nullptr;
    gUseCount = 0;
}

cabi::ObjectGate* ObjectGateObject() { return gGate; }
int32_t ObjectGateUseCount() { return gUseCount; }
void* ObjectLibraryModule() { return gObjectLibrary; }

// A 16-bit width w and height h, then rows of w + 2 bytes; the cell of
// column c and row r is at 3 + (w + 2) * r + c.
uint32_t bIsPropertyAvailable(uint32_t column, uint32_t row) {
    uint32_t size = 0;
    const uint8_t* table = Resource(u"PROPAVAIL", &size);
    if (!table || size < 4) return 0;
    uint32_t width = frame::ReadLe16(table);
    uint32_t height = frame::ReadLe16(table + 2);
    if (row > height || column > width) return 0;
    uint64_t at = 3 + uint64_t(width + 2) * row + column;
    return at < size && table[at] == 'x' ? 1 : 0;
}

int32_t FindSubFieldId(uint16_t key) {
    uint32_t size = 0;
    const uint8_t* pairs = Resource(u"SOUSCHAMP", &size);
    if (!pairs) return -1;
    for (uint32_t at = 0; at + 4 <= size; at += 4) {
        uint16_t k = frame::ReadLe16(pairs + at);
        uint16_t value = frame::ReadLe16(pairs + at + 2);
        if (k == 0 || value == 0) return -1;
        if (k == key) return value;
    }
    return -1;
}

uintptr_t GateObjectQuery(uint32_t key, uintptr_t argument) {
    if (!gGate) return 0;
    cabi::GateObject* object = gGate->GetObject(key);
    if (!object) return 0;
    uintptr_t answer = object->Query(argument);
    gGate->GiveBack(object);
    return answer;
}

uint32_t bHasSubObject(cabi::GateObject* object) {
    if (!object) return 0;
    cabi::GateObject* sub = object->GetSubObject();
    if (!sub) return 0;
    sub->Release();
    return 1;
}

}  // namespace frame
