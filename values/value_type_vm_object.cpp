// Type 13: a reference to one of the VM's value objects (numerics), made
// and released through the VM's object service. Two classes, chosen by the
// component descriptor: the frame's refuses the data form; the compiler's
// data form is the numeric's 18-byte form, which the object itself writes
// and reads.
#include "abi/vm_value_object.h"
#include "frame/component/component_descriptor.h"
#include "frame/component/module_state.h"
#include "values/value_type_defaults.h"

namespace values {
namespace {

using namespace defaults;

cabi::VMObjectService* Service() { return static_cast<cabi::VMObjectService*>(frame::VMQueryProxy()); }
cabi::VMValueObject*& Object(CXValue* cell) { return *cell->As<cabi::VMValueObject*>(); }
cabi::VMValueObject* Object(const CXValue* cell) { return *cell->As<cabi::VMValueObject*>(); }

void ObjectDestroy(CXValue* cell) {
    if (Object(cell) && Service()) Service()->ReleaseObject(Object(cell));
    Object(cell) = nullptr;
    defaults::Destroy(cell);
}
uint32_t ObjectCopy(const CXValue* cell, CXValue* target) {
    CXValue::SetType13(target, Object(cell));
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}
uint32_t ObjectSetNative(CXValue* cell, const void* native) {
    if (!Object(cell)) return kStatusUndefined;
    return Object(cell)->SetFromNative(static_cast<const cabi::VMValueObject*>(native));
}
uint32_t ObjectNonNegative(const CXValue* cell) { return Object(cell) ? !Object(cell)->IsNegative() : 1; }

// The compiler's data form. A cell without an object (the service made
// none) has no form to give or take.
uint32_t FormSize(const CXValue*, uint32_t* size) { return SizeOf(size, cabi::kNumericFormSize); }
uint32_t FormAddress(const CXValue*, const void**) { return kStatusWrongType; }
uint32_t ReadForm(const CXValue* cell, void* out) {
    if (!Object(cell)) return kStatusUndefined;
    Object(cell)->ExportNumeric(out);
    return kStatusOk;
}
uint32_t SetForm(CXValue* cell, const void* form, uint32_t) {
    if (!Object(cell)) return kStatusUndefined;
    return Object(cell)->ImportNumeric(form);
}

constexpr void FrameObject(CXValueType& t) {
    t.Destroy = ObjectDestroy;
    t.CopyTo = ObjectCopy;
    t.GetNativeSize = PointerSize;
    t.GetNativeAddress = PayloadAddress;
    t.ReadNative = ReadPointer;
    t.SetNative = ObjectSetNative;
    t.IsNonNegative = ObjectNonNegative;
}

constexpr CXValueType kFrameObject = MakeType(FrameObject);

constexpr CXValueType kCompilerObject = MakeType([](CXValueType& t) {
    FrameObject(t);
    t.GetDataSize = FormSize;
    t.GetDataAddress = FormAddress;
    t.ReadData = ReadForm;
    t.SetData = SetForm;
});

}  // namespace

const CXValueType* VMObjectType() {
    switch (ThisComponent().objectClass) {
        case ValueObjectClass::Compiler: return &kCompilerObject;
        case ValueObjectClass::None: return nullptr;
        default: return &kFrameObject;
    }
}

}  // namespace values
