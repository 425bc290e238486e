#include "vm/print_services/barcode_kinds.h"

#include <zint.h>

namespace vm {
namespace {

const BarCodeKind kKinds[] = {
    {1, BARCODE_CODE39, u"Code 39", 1, 80, false, false},
    {2, BARCODE_CODE128, u"Code 128", 1, 80, false, false},
    {3, BARCODE_EANX, u"EAN-13", 12, 13, true, false},
    {4, BARCODE_EANX, u"EAN-8", 7, 8, true, false},
    {5, BARCODE_UPCA, u"UPC-A", 11, 12, true, false},
    {6, BARCODE_C25INTER, u"Interleaved 2 of 5", 1, 80, true, false},
    {7, BARCODE_QRCODE, u"QR Code", 1, 2000, false, true},
    {8, BARCODE_DATAMATRIX, u"Data Matrix", 1, 2000, false, true},
    {9, BARCODE_PDF417, u"PDF417", 1, 1000, false, false},
};

}  // namespace

const BarCodeKind* FindBarCodeKind(int32_t kind) {
    for (const BarCodeKind& entry : kKinds)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

}  // namespace vm
