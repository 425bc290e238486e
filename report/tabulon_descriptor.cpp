#include "frame/component/component_descriptor.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{21, u"Tabulon.DLL", u"12.00Bw", "TABULON", 10, CommandZero::LanguageIndex};
    return descriptor;
}
