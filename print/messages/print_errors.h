// The print component's error definitions and message catalogue.
#pragma once
#include <cstdint>

#include "frame/errors/error_definition.h"
#include "frame/messages/packed_messages.h"

namespace print {

constexpr uint32_t kErrorDefinitionCount = 5;
extern const frame::ErrorDefinition gstErrorDef[kErrorDefinitionCount];
extern const frame::MessageBlock kPrintMessages;

}  // namespace print
