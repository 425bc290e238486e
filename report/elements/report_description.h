// The compiled form of a report: the report record with its blocks,
// controls and trailing records, as one block of the frame's codec in a
// memory stream. Versions 58 to 61 are read; 61 is written.
#pragma once
#include <cstdint>
#include <vector>

class CXError;
class CXMemoryStream;

namespace report {

class ControlObject;
class ReportObject;

constexpr uint16_t kOldestDescriptionVersion = 58;

// A memory stream of the description's framing: compression on, size 0,
// growth step 64.
CXMemoryStream* NewDescriptionStream();

// 1 when `report` was filled from `stream` (encoded or plain); 0 on
// failure, with 210076 in `error` (when given) for a version below 58.
uint32_t ReadReportDescription(ReportObject& report, CXError* error, CXMemoryStream& stream);

// A control's extension byte from an extension byte word: bits 0-7, taken
// only when bits 8-15 are not 0.
void SetExtensionByte(ControlObject& control, uint32_t word);

// The encoded bytes of the version-61 record of `report`.
void WriteReportDescription(ReportObject& report, std::vector<uint8_t>& out);

}  // namespace report
