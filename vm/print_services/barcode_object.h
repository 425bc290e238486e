// "CodeBarre": bar codes encoded with libzint and drawn into their box on
// a device context.
#pragma once

#include "abi/vm_barcode_object.h"

namespace vm {

cabi::VMBarCodeObject* NewBarCodeObject();

}  // namespace vm
