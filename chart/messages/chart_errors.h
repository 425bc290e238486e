// The chart component's error definitions, sorted by identifier. 60000
// means no error: it is the resting value of every chart's error field.
#pragma once
#include <cstdint>

#include "frame/errors/error_definition.h"

namespace chart {

enum ChartError : uint32_t {
    kNoError = 60000,
    kBadDestination = 60001,
    kBadData = 60002,
    kBadParameter = 60003,
    kCapacityExceeded = 60004,
    kNoSuchChart = 60006,
    kNoSuchFont = 60007,
    kBadThickness = 60011,
    kImageControlKind = 60012,
    kInternalError = 60015,
    kNoSuchCallback = 60016,
    kNoSuchFile = 60017,
    kNoSuchItem = 60018,
    kNoSuchControl = 60019,
    kNoSuchMember = 60020,
    kNoSuchColumn = 60021,
    kBadArrayKind = 60022,
    kIndexOutOfRange = 60023,
    kNoSuchProperty = 60024,
    kIncompatibleOverlay = 60025,
    kNoPointInformation = 60026,
    kNoInformationIn3D = 60027,
    kControlDestinationFixed = 60028,
    kInformationUnavailable = 60029,
    kBadConstant = 60030,
};

constexpr uint32_t kErrorDefinitionCount = 29;
extern const frame::ErrorDefinition gstErrorDef[kErrorDefinitionCount];

}  // namespace chart
