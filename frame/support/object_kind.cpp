/*
 * Reads the table pointer stored at the object's start and calls slot 21 with the object and that
 * table.
 */
#include "frame/support/object_kind.h"

namespace frame {

int32_t bObjectKindIs30(void* object) {
    using KindOperation = uint32_t (*)(void* object, void* table);
    void** table = *static_cast<void***>(object);
    const auto kind = reinterpret_cast<KindOperation>(table[21]);
    return kind(object, table) == 30;
}

}  // namespace frame
