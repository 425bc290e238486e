/*
 * Supplies the frame with this component's identity, tables and options as one constant record,
 * built on the first call and shared by later ones.
 */
#include "compiler/messages/message_block.h"
#include "compiler/service/compile_services.h"
#include "frame/component/component_descriptor.h"
#include "frame/messages/message_text.h"

const ComponentDescriptor& ThisComponent() {
    // The initialisers match ComponentDescriptor's fields by position, so a field inserted there
    // shifts the later ones here. The two fields after objectClass are not listed and keep their
    // defaults, vmObjectService true and sortedErrors false.
    static const ComponentDescriptor descriptor{26,
                                                u"Verbix.DLL",
                                                u"12.00",
                                                "VERBIX",
                                                10,
                                                CommandZero::ContextRecord,
                                                nullptr,
                                                &compiler::kCompilerObjects,
                                                nullptr,
                                                nullptr,
                                                0,
                                                u"11.00Aa",
                                                true,
                                                &compiler::kCompilerMessageSource,
                                                ValueObjectClass::Compiler};
    return descriptor;
}
