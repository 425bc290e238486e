// A script's write of an element's property ("ETIQUETTES..NumEtiquetteDeDépart
// = 3"), routed as the VM routes it: through the owning component's
// property record (its number and the element kinds that may write it) to
// the element's adapter (SetPropertyByIndex). A report's elements exist
// while the report is open, so a write is held until a report that has the
// element (the report itself, a block or a control, by name) is bound to
// its execution object, and made then, once, before the report runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vm/procedures/procedure_value.h"

namespace cabi {
class ElementAdapter;
}

namespace vm {

struct ElementPropertyWrite {
    std::u16string element;
    std::string line;                // as the script wrote it (UTF-8)
    uint32_t number = 0;             // the property's number in its component
    const uint8_t* kinds = nullptr;  // the record's byte per element kind; 0x08 writable
    uint32_t kindCount = 0;
    procedures::Value value;
};

void HoldElementPropertyWrite(ElementPropertyWrite write);

// Makes, through the report's adapter, each held write whose element the
// report has.
void MakeHeldPropertyWrites(cabi::ElementAdapter* report);

// What became of the writes held since the last call, one line each
// ("LINE: written", "LINE: failed, error N: TEXT", "LINE: not made, no
// report opened with ELEMENT"); the writes still held are dropped.
struct PropertyWriteOutcome {
    std::string text;
    bool made;
};
std::vector<PropertyWriteOutcome> TakePropertyWriteOutcomes();

}  // namespace vm
