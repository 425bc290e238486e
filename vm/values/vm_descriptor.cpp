// The frame code that the VM's library links through the value library
// (the duration texts look their unit letters up in the message catalogue)
// asks for its component's descriptor: the VM's, with no catalogue, so the
// default letters hold.
#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor kVM{0, u"RazoraVM.DLL", u""};
    return kVM;
}
