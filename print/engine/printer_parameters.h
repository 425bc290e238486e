// The printer parameters of the script constants (iOrientation,
// iNbCopie ...): one field per parameter code, kept by the print service
// and read and written by the print job's parameter operations.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/text/xstring.h"

namespace print {

struct PrinterParameters {
    uint32_t code2 = 0;
    uint32_t orientation = 0;       // 4
    uint32_t paperFormat = 0;       // 8
    uint32_t paperHeight = 0;       // 32
    uint32_t paperWidth = 0;        // 64
    CXString customPaper;           // 128
    uint32_t paperSource = 0;       // 256
    uint32_t quality = 0;           // 512
    uint32_t colour = 0;            // 1024
    uint32_t duplex = 0;            // 2048
    uint32_t trueType = 0;          // 4096
    uint32_t copies = 0;            // 8192
    uint32_t scale = 0;             // 16384
    uint32_t resolutionY = 0;       // 32768
    uint32_t collate = 0;           // 65536
    std::vector<uint8_t> specificSettings;  // 131072
    CXString printerType;           // 262144
};

enum ParameterCode : uint32_t {
    kParameterOrientation = 4,
    kParameterCustomPaper = 128,
    kParameterCopies = 8192,
    kParameterSpecific = 131072,
    kParameterPrinterType = 262144,
};

// The integer field of `code`; null for the text and byte codes and for a
// code outside the table.
uint32_t* IntegerParameter(PrinterParameters& record, uint32_t code);
bool IsParameterCode(uint32_t code);

}  // namespace print
