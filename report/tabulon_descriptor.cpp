#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{1, u"Tabulon.DLL", u"12.00Bw"};
    return descriptor;
}
