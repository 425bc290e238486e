// The VM's "Persistance" object: values by section and key kept between
// runs in one file under the device's root ("\Persistance.txt", a line
// "section<TAB>key<TAB>value" each, UTF-8). Names match whatever their case.
#pragma once

#include "abi/vm_persistence.h"

namespace vm {

// A new store object with one reference.
cabi::VMPersistence* NewPersistenceStore();

}  // namespace vm
