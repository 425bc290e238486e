#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{0, u"Verbix.DLL", u"12.00"};
    return descriptor;
}
