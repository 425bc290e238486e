// The component the value tests run in: the frame's defaults, no tables.
#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{0, u"ValuesTest.DLL", u"1.0", "VALUESTEST"};
    return descriptor;
}
