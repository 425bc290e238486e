#include "compiler/types/array_description.h"

#include "compiler/types/stream_reads.h"
#include "compiler/types/type_read_factory.h"
#include "compiler/types/value_cell_form.h"
#include "frame/streams/memory_stream.h"
#include "frame/support/little_endian.h"

namespace compiler {
namespace {

// Above every size a type may have: products stop growing there.
constexpr uint64_t kSizeCap = uint64_t(1) << 40;

uint64_t CappedProduct(uint64_t a, uint64_t b) {
    if (a == 0 || b == 0) return 0;
    return a > kSizeCap / b ? kSizeCap : a * b;
}

}  // namespace

uint64_t ArrayDescription::Size() const {
    uint64_t size = elementSize;
    for (uint32_t i = 0; i < dimensionCount && i < kMaxDimensions; ++i) size = CappedProduct(size, dimensions[i]);
    return size;
}

bool ArrayDescription::Write(CXMemoryStream& stream, uint32_t streamFlags) const {
    if (dimensionCount > kMaxDimensions) return false;
    // The count and the dimensions go in one write: the stream's cost is by the write.
    uint8_t bytes[1 + 4 * kMaxDimensions];
    bytes[0] = uint8_t(dimensionCount);
    for (uint32_t i = 0; i < dimensionCount; ++i) frame::WriteLe32(bytes + 1 + 4 * i, dimensions[i]);
    return stream.Write(bytes, 1 + 4 * dimensionCount) && elementType.Write(stream, streamFlags, nullptr);
}

bool ArrayDescription::ReadBody(CXMemoryStream& stream, uint32_t streamFlags, TypeReadFactory& factory) {
    elementSize = 0;
    uint8_t count = 0;
    if (!ReadByteChecked(stream, count) || count > kMaxDimensions) return false;
    dimensionCount = count;
    for (uint32_t i = 0; i < count; ++i)
        if (!ReadUInt32Checked(stream, dimensions[i])) return false;
    if (!elementType.Read(stream, streamFlags, factory, nullptr)) return false;
    elementSize = nTypeSize(elementType);
    return true;
}

bool ArrayDescription::Read(CXMemoryStream& stream, uint32_t streamFlags, TypeReadFactory& factory) {
    return ReadBody(stream, streamFlags, factory);
}

bool ArrayDescription::WantsLengthPrefix(uint16_t, uint32_t) const { return flags != 0; }

bool ArrayDescription::WriteLengthPrefixed(uint16_t, CXMemoryStream& stream, uint32_t streamFlags) const {
    return Write(stream, streamFlags) && stream.WriteUInt32(flags);
}

bool ArrayDescription::ReadLengthPrefixed(CXMemoryStream& stream, uint32_t streamFlags, TypeReadFactory& factory,
                                          uint32_t) {
    return ReadBody(stream, streamFlags, factory) && ReadUInt32Checked(stream, flags);
}

bool ArrayDescriptionsEqual(const TypeDescription* a, const TypeDescription* b) {
    auto* left = dynamic_cast<const ArrayDescription*>(a);
    auto* right = dynamic_cast<const ArrayDescription*>(b);
    if (!left || !right) return a == b;
    return TypeDesc::IsEqual(left->elementType, right->elementType) && left->dimensionCount == right->dimensionCount;
}

AssocArrayDescription::AssocArrayDescription() { CXValue::SetType18(&defaultValue, u""); }

bool AssocArrayDescription::Write(CXMemoryStream& stream, uint32_t streamFlags) const {
    if (!stream.WriteUInt32(kVersion)) return false;
    const uint32_t block = stream.BeginLengthBlock();
    if (!elementType.Write(stream, streamFlags, nullptr) || !stream.WriteUInt32(keyType) ||
        !WriteValueCell(stream, defaultValue, 0) || !stream.WriteUInt32(options))
        return false;
    stream.EndLengthBlock(block);
    return true;
}

bool AssocArrayDescription::Read(CXMemoryStream& stream, uint32_t streamFlags, TypeReadFactory& factory) {
    uint32_t version = 0, end = 0;
    if (!ReadUInt32Checked(stream, version) || !OpenBlockChecked(stream, end)) return false;
    if (!elementType.Read(stream, streamFlags, factory, nullptr) || !ReadUInt32Checked(stream, keyType) ||
        !ReadValueCell(stream, defaultValue) || !ReadUInt32Checked(stream, options))
        return false;
    CloseBlock(stream, end);
    return true;
}

}  // namespace compiler
