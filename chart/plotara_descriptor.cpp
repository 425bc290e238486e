#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{6, u"Plotara.DLL", u"12.00At"};
    return descriptor;
}
