/*
 * Describes this library to the frame in one constant record that ties together its name, its
 * chart object table, its error definitions and its message source.
 */
#include "chart/component/chart_objects.h"
#include "chart/messages/chart_errors.h"
#include "chart/messages/message_block.h"
#include "frame/component/component_descriptor.h"
#include "frame/messages/message_text.h"

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ComponentDescriptor& ThisComponent() {
    // The values are matched by position, so their order must follow ComponentDescriptor's
    // members. gstErrorDef and kErrorDefinitionCount belong together as table and length.
    static const ComponentDescriptor descriptor{6,
                                                u"Plotara.DLL",
                                                u"12.00At",
                                                "PLOTARA",
                                                10,
                                                CommandZero::ContextRecord,
                                                &chart::kChartInfo,
                                                &chart::kChartObjects,
                                                nullptr,
                                                chart::gstErrorDef,
                                                chart::kErrorDefinitionCount,
                                                u"11.00Aa",
                                                true,
                                                &chart::kChartMessageSource,
                                                ValueObjectClass::None,
                                                false,
                                                true};
    return descriptor;
}
