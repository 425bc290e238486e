// Persisted parameters: the key a chart's parameter text is kept under in
// the VM's persistence store, and the checksum that ties the text to the
// chart's type and title.
#pragma once
#include <cstdint>
#include <string>

namespace chart {

// How a chart asks its control object for that control's persistence key
// (false when it reports none); set by the chart control's code.
using ControlKeyFn = bool (*)(void* control, std::u16string& key);
void SetControlKeyReader(ControlKeyFn reader);
ControlKeyFn ControlKeyReader();

// The type code × 100 plus the UTF-16 units of the title, in 32 bits.
uint32_t PersistenceChecksum(int32_t type, const std::u16string& title);

}  // namespace chart
