#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{9, u"Pressoy.DLL", u"12.00Bvb"};
    return descriptor;
}
