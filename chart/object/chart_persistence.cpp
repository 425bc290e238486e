// Persisted parameters of ChartObject: the parameter text that the VM's
// persistence store keeps under "<control key>\VXGRF\<chart name>", applied
// before a drawing when the stored checksum still matches. The chart only
// reads the store.
#include "chart/object/chart_persistence.h"

#include <string>

#include "abi/vm_application_object.h"
#include "abi/vm_host.h"
#include "abi/vm_persistence_store.h"
#include "chart/component/chart_host.h"
#include "chart/object/chart_object.h"
#include "chart/object/chart_parameters.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"

namespace chart {
namespace {

constexpr uint32_t kStoreObject = 8;
constexpr uint32_t kStoreIdentifierKind = 2;
constexpr uint32_t kStoreComponent = 6;
constexpr uint32_t kStoreKind = 2;
constexpr char16_t kStoreName[] = u"Persistance";
constexpr char16_t kKeyPart[] = u"VXGRF";
constexpr char16_t kChecksumValue[] = u"CheckSum";
constexpr char16_t kParametersValue[] = u"Parametres";
// The product whose VM offers no persisted parameters.
constexpr uintptr_t kNoPersistenceProduct = 30;
constexpr uint32_t kProductSetting = 1;

// Null until a reader is set; PersistenceKey then leaves the control part of the key empty.
ControlKeyFn gControlKey = nullptr;

cabi::VMPersistenceStore* OpenStore(const ChartHost& host) {
    cabi::IXVMHost* link = host.Link();
    cabi::VMApplicationObject* application = host.ApplicationObject();
    if (!link || !application) return nullptr;
    CXError error;
    cabi::VMApplicationPart* part = application->GetObject(kStoreObject, &error);
    if (!part) return nullptr;
    // Only the number is needed to request the store, so it is read before the part is released.
    const uint32_t identifier = part->Identifier(kStoreIdentifierKind);
    part->Release();
    return static_cast<cabi::VMPersistenceStore*>(
        link->GetComponentObject(identifier, kStoreComponent, kStoreKind, 1, kStoreName, kStoreComponent, &error));
}

// The stored text of a value, when the store reads it.
bool ReadStored(cabi::VMPersistenceStore& store, const std::u16string& key, const char16_t* name,
                std::u16string& value) {
    CXError error;
    char16_t* text = nullptr;
    if (!store.ReadValue(key.c_str(), name, &text, u"", &error)) return false;
    // The text is copied before its buffer goes back to the store that supplied it.
    value = text ? text : u"";
    if (text) store.FreeText(text);
    return true;
}

bool SameDecimal(const std::u16string& a, const std::u16string& b) {
    // Compares characters, not numbers: "007" and "7" differ. Folding affects only the letters a
    // to z.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

std::u16string Decimal(uint32_t value) {
    // Printed as a signed number, so a sum with all bits set is compared as "-1".
    const std::string text = std::to_string(int32_t(value));
    return std::u16string(text.begin(), text.end());
}

}  // namespace

void SetControlKeyReader(ControlKeyFn reader) { gControlKey = reader; }
ControlKeyFn ControlKeyReader() { return gControlKey; }

uint32_t PersistenceChecksum(int32_t type, const std::u16string& title) {
    // Type 2 with the title "AB" gives 200 + 65 + 66 = 331. Large sums wrap at 32 bits.
    uint32_t sum = uint32_t(type) * 100u;
    for (char16_t unit : title) sum += unit;
    return sum;
}

void ChartObject::ShareStore(cabi::VMPersistenceStore* store) {
    // The new reference comes first, so passing the store already held does not destroy it.
    if (store) store->AddReference();
    if (store_) store_->Release();
    store_ = store;
}

void ChartObject::SetPersistence(bool on) {
    ShareStore(nullptr);
    persistent_ = on;
    // Without a host, or with a non-zero host flag, the setting stays on but no store is opened,
    // and loading then does nothing.
    if (!on || !host_ || host_->Flag() != 0) return;
    store_ = OpenStore(*host_);
    if (!store_) persistent_ = false;
}

std::u16string ChartObject::PersistenceKey() const {
    // Before the first drawing only the pending settings may name a control, so they are the
    // second choice.
    void* control = current_.control ? current_.control.Get() : pending_.control.Get();
    if (!control) return {};
    std::u16string controlKey;
    // A failing reader may have written part of a key, so it is cleared. The result then starts
    // with the backslash and is still not empty.
    if (!gControlKey || !gControlKey(control, controlKey)) controlKey.clear();
    return controlKey + u"\\" + kKeyPart + u"\\" + name_;
}

void ChartObject::LoadPersistedParameters() {
    if (!persistent_ || !store_ || frame::VMSetting(kProductSetting) == kNoPersistenceProduct) return;
    const std::u16string key = PersistenceKey();
    if (key.empty()) return;
    // Computed before LoadParameters can change the pending type and title. It is kept even when
    // the stored checksum differs.
    checksum_ = PersistenceChecksum(pending_.parameters.type, pending_.texts[kTitleText]);
    std::u16string stored, text;
    // The checksum is compared first, so the parameter text of a chart with another type or title
    // sum is not even read.
    if (!ReadStored(*store_, key, kChecksumValue, stored) || !SameDecimal(stored, Decimal(checksum_))) return;
    if (!ReadStored(*store_, key, kParametersValue, text) || text.empty()) return;
    CXError error;
    LoadParameters(*this, host_ ? host_->Link() : nullptr, text, &error);
}

}  // namespace chart
