#include "frame/component/component_descriptor.h"
#include "print/component/print_objects.h"
#include "print/messages/print_errors.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{9,
                                                u"Pressoy.DLL",
                                                u"12.00Bvb",
                                                "VXPRN",
                                                20,
                                                CommandZero::ContextRecord,
                                                &print::kPrintInfo,
                                                &print::kPrintObjects,
                                                &print::kPrintMessages,
                                                print::gstErrorDef,
                                                print::kErrorDefinitionCount,
                                                u"10.00A",
                                                true,
                                                nullptr,
                                                ValueObjectClass::Compiler};
    return descriptor;
}
