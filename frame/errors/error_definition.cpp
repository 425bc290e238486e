#include "frame/errors/error_definition.h"

#include "frame/component/component_descriptor.h"
#include "frame/support/table_search.h"

namespace frame {
namespace {

int CompareId(const void* key, const void* row) {
    const uint32_t id = *static_cast<const uint32_t*>(key);
    const uint32_t rowId = static_cast<const ErrorDefinition*>(row)->id;
    return (id > rowId) - (id < rowId);
}

}  // namespace

const ErrorDefinition* FindErrorDefinition(uint32_t id) {
    const ComponentDescriptor& component = ThisComponent();
    if (!component.errors) return nullptr;
    const size_t count = component.errorCount;
    if (component.sortedErrors)
        return static_cast<const ErrorDefinition*>(
            BinarySearch(&id, component.errors, count, sizeof(ErrorDefinition), CompareId));
    return static_cast<const ErrorDefinition*>(
        LinearSearch(&id, component.errors, &count, sizeof(ErrorDefinition), CompareId));
}

}  // namespace frame
