#include "vm/values/value_objects.h"

#include <atomic>
#include <new>

namespace vm::values {
namespace {

std::atomic<int64_t> gLive{0};

constexpr uint32_t kValueObjectKind = 13;

class ValueObject final : public cabi::VMValueObject {
public:
    uint32_t GetObjectKind() override { return kValueObjectKind; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    double GetValue() override { return value_; }
    void SetValue(double value) override { value_ = value; }
    void Spare9() override {}
    uint32_t SetFromNative(const cabi::VMValueObject* other) override {
        value_ = other ? const_cast<cabi::VMValueObject*>(other)->GetValue() : 0.0;
        return 0;
    }
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    void Spare16() override {}
    void Spare17() override {}
    void Spare18() override {}
    void Spare19() override {}
    void Spare20() override {}
    void Spare21() override {}
    void Spare22() override {}
    void Spare23() override {}
    uint32_t IsNegative() override { return value_ < 0.0; }

private:
    double value_ = 0.0;
};

class ObjectServiceImpl final : public cabi::VMObjectService {
public:
    cabi::VMValueObject* NewObject(uint32_t kind) override {
        if (kind != 0) return nullptr;
        auto* object = new (std::nothrow) ValueObject;
        if (object) ++gLive;
        return object;
    }
    void ReleaseObject(cabi::VMValueObject* object) override {
        if (!object) return;
        --gLive;
        delete static_cast<ValueObject*>(object);
    }
};

ObjectServiceImpl gService;

}  // namespace

cabi::VMObjectService* ObjectService() { return &gService; }
int64_t LiveValueObjects() { return gLive.load(); }

}  // namespace vm::values
