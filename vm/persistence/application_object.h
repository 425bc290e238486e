// The VM's application object: what the VM link answers for the running
// application. Its object 8 gives, as its identifier of kind 2, the proxy
// under which the "Persistance" store is created (component 6, kind 2).
#pragma once
#include <cstdint>

namespace cabi {
class VMApplicationObject;
}

namespace vm {

constexpr uint32_t kStoreObject = 8;
constexpr uint32_t kStoreIdentifier = 77;

// The application object the VM link answers; null while tests withdraw it.
cabi::VMApplicationObject* TheApplicationObject();
void OfferApplicationObject(bool offered);

}  // namespace vm
