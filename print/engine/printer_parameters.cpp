/*
 * Maps a numeric parameter code to its integer field in a PrinterParameters record through a table
 * of member pointers, and tells known codes from unknown ones.
 */
#include "print/engine/printer_parameters.h"

#include <cstddef>

namespace print {
namespace {

struct IntegerField {
    uint32_t code;
    uint32_t PrinterParameters::* field;
};

constexpr IntegerField kIntegerFields[] = {
    {2, &PrinterParameters::code2},          {4, &PrinterParameters::orientation},
    {8, &PrinterParameters::paperFormat},    {32, &PrinterParameters::paperHeight},
    {64, &PrinterParameters::paperWidth},    {256, &PrinterParameters::paperSource},
    {512, &PrinterParameters::quality},      {1024, &PrinterParameters::colour},
    {2048, &PrinterParameters::duplex},      {4096, &PrinterParameters::trueType},
    {8192, &PrinterParameters::copies},      {16384, &PrinterParameters::scale},
    {32768, &PrinterParameters::resolutionY}, {65536, &PrinterParameters::collate},
};

}  // namespace

// Codes match exactly, not as bit masks: 4 gives the orientation, while 12 gives null although 4
// and 8 are both in the table. The pointer leads into the caller's record and is valid only as
// long as that record.
uint32_t* IntegerParameter(PrinterParameters& record, uint32_t code) {
    for (const IntegerField& entry : kIntegerFields)
        if (entry.code == code) return &(record.*entry.field);
    return nullptr;
}

bool IsParameterCode(uint32_t code) {
    PrinterParameters probe;
    return IntegerParameter(probe, code) || code == kParameterCustomPaper || code == kParameterSpecific ||
           code == kParameterPrinterType;
}

}  // namespace print
