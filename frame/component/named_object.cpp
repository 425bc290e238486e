#include "frame/component/named_object.h"

#include "frame/errors/xerror.h"
#include "frame/platform_helpers/time_functions.h"
#include "platform/system/time.h"

namespace frame {
namespace {

uint32_t gSeed = 0;
uint16_t gCounter = 0;

constexpr uint32_t kElementError = 210006;

}  // namespace

CXNamedObject::CXNamedObject() { AssignNewUniqueId(); }

CXNamedObject::~CXNamedObject() {
    if (adapter_) adapter_->Destroy();
    adapter_ = nullptr;
}

cabi::OwnedAdapter* CXNamedObject::GetAdapter() {
    if (!adapter_) CreateAdapter();
    ++refCount_;
    return adapter_;
}

int32_t CXNamedObject::AddRef() { return refCount_++; }

int32_t CXNamedObject::Release() {
    if (--refCount_ > 0) return refCount_;
    delete this;
    return 0;
}

const char16_t* CXNamedObject::GetName() const { return name_.GetText(); }

const char16_t* GetNameOf(const CXNamedObject* object) { return object ? object->GetName() : u"(NULL)"; }

void CXNamedObject::SetName(const char16_t* name) { name_ = name ? name : u""; }

uint32_t CXNamedObject::FailOnElement(uintptr_t argument, CXError* error) {
    if (!error) return 0;
    CXError failure(kElementError, GetName());
    error->Merge(failure);
    return 0;
}

CXNamedObject* CXNamedObject::MatchName(const char16_t* text, int32_t enabled) {
    if (!enabled || !text) return nullptr;
    return name_.EqualsNoCaseText(text) ? this : nullptr;
}

void CXNamedObject::AssignNewUniqueId() { uniqueId_ = NewUniqueId(); }

uint64_t NewUniqueId() {
    uint32_t seconds = uint32_t(nTimeNow(nullptr)) & 0x0FFFFFFFu;
    uint32_t high = seconds + gSeed;
    int32_t low = int32_t((uint32_t(gCounter) << 16) | (GetTickCount() & 0xFFFF));
    ++gCounter;
    return uint64_t(int64_t(uint64_t(high) << 32) + low);
}

void SetUniqueIdSeed(uint32_t seed) { gSeed = seed; }

void ResetUniqueIdCounter() { gCounter = 0; }

}  // namespace frame
