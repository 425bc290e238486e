#include "vm/values/conversion.h"

#include <cstring>

#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"
#include "vm/values/vm_blocks.h"

namespace vm::values {
namespace {

bool IsTextClass(TypeClass c) { return c == TypeClass::Text || c == TypeClass::Char; }

std::vector<uint8_t> RecordBytes(const void* source, uint32_t type) {
    if ((type & 0xFF) == 28) return BytesOf(source);
    auto* bytes = static_cast<const uint8_t*>(source);
    return std::vector<uint8_t>(bytes, bytes + 8);
}

}  // namespace

uint32_t ConvertValue(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode) {
    TypeClass from = ClassOf(sourceType);
    TypeClass to = ClassOf(wantedCode);
    switch (ConversionVia(from, to)) {
        case Via::Number: {
            Number number;
            if (uint32_t status = NumberOf(source, sourceType, number)) return status;
            return StoreNumber(number, wantedCode, buffer);
        }
        case Via::Text: {
            std::u16string text;
            if (uint32_t status = TextOf(source, sourceType, text)) return status;
            if (IsTextClass(to)) return StoreText(text, wantedCode, buffer);
            return ParseText(text, wantedCode, buffer);
        }
        case Via::Record: {
            uint8_t record[8];
            if (uint32_t status = RecordOf(source, sourceType, record)) return status;
            return StoreRecord(record, wantedCode, buffer);
        }
        case Via::Bytes: return StoreBytes(RecordBytes(source, sourceType), wantedCode, buffer);
        case Via::No: break;
    }
    return kErrUndefined;
}

}  // namespace vm::values
