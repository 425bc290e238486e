// Values written to and read from memory streams.
#include <gtest/gtest.h>

#include "tests/frame/memory/allocator_fixture.h"

#include <cstring>

#include "frame/memory/script_buffer.h"
#include "frame/streams/memory_stream.h"
#include "values/value.h"
#include "values/value_stream.h"
#include "values/value_type.h"

namespace {

using ValueStream = AllocatorTest;

// An empty vector stands both for a value without data and for a refused size query, so two
// refusals would compare equal. ReadBareData is skipped for size 0 because an empty vector may
// have no storage to point at.
std::vector<uint8_t> DataOf(const CXValue& cell) {
    uint32_t size = 0;
    if (cell.type->GetBareDataSize(&cell, &size) != 0) return {};
    std::vector<uint8_t> bytes(size);
    if (size) cell.type->ReadBareData(&cell, bytes.data());
    return bytes;
}

TEST_F(ValueStream, ValuesOfEachKindReadBackTheSame) {
    CXValue values[8];
    CXValue::SetType1(&values[0], 1);
    CXValue::SetType9(&values[1], -1234567890123);
    const uint8_t decimal[10] = {0x40, 0x42, 0x0F, 0, 0, 0, 0, 0, 0, 0};
    CXValue::SetType10(&values[2], decimal);
    CXValue::SetType18(&values[3], u"texte é");
    CXValue::SetScriptStringText(&values[4], u"vm");
    CXValue::SetType24(&values[5], u"20240229");
    CXValue::SetType25(&values[6], u"123");
    // The zero in the middle shows that the buffer's size counts: read as zero-terminated text, it
    // would lose its last byte.
    const uint8_t bytes[3] = {1, 0, 2};
    frame::CXScriptBuffer buffer(bytes, 3);
    CXValue::SetType28(&values[7], &buffer);

    CXMemoryStream stream;
    for (const CXValue& value : values) ASSERT_EQ(values::WriteValue(stream, value), 1);
    // Writing leaves the position at the end, so the stream is rewound before the same array is
    // walked again in the same order.
    stream.Seek(0, 0);
    for (const CXValue& value : values) {
        CXValue read;
        // Values follow each other without separators. A failed read would leave the position
        // inside a record, so the test stops there.
        ASSERT_EQ(values::ReadValue(stream, read), 1);
        EXPECT_EQ(read.code, value.Type());
        EXPECT_EQ(DataOf(read), DataOf(value)) << int(value.Type());
    }
}

TEST_F(ValueStream, LayoutIsTypeSizeAndBareData) {
    CXMemoryStream stream;
    CXValue empty;
    values::WriteValue(stream, empty);
    CXValue text;
    CXValue::SetType18(&text, u"ab");
    values::WriteValue(stream, text);
    // The empty value is its two-byte type alone, with no size field. The text follows as type 18,
    // a four-byte size and two UTF-16 units: 4 counts bytes, not characters, and no terminator is
    // stored. Numbers are little-endian.
    const uint8_t expected[] = {0, 0, 18, 0, 4, 0, 0, 0, 'a', 0, 'b', 0};
    ASSERT_EQ(stream.GetLength(), sizeof expected);
    EXPECT_EQ(std::memcmp(stream.GetBuffer(), expected, sizeof expected), 0);
}

TEST_F(ValueStream, ShortOrHugePayloadIsRefused) {
    // Only one byte follows the header, so both 5 and the huge size promise more than the stream
    // holds.
    for (uint32_t size : {5u, 0xFFFFFFF0u}) {
        CXMemoryStream stream;
        stream.WriteUInt16(18);
        stream.WriteUInt32(size);
        stream.WriteByte('a');
        stream.Seek(0, 0);
        CXValue value;
        EXPECT_EQ(values::ReadValue(stream, value), 0) << size;
        // The refused read has consumed the type (2 bytes) and the size (4 bytes) but nothing of
        // the payload.
        EXPECT_EQ(stream.GetPosition(), 6u);
    }
}

TEST_F(ValueStream, ReferencesAreWrittenWithoutPayload) {
    int32_t target = 5;
    CXValue memory;
    CXValue::SetType29(&memory, &target, 4);
    CXMemoryStream stream;
    values::WriteValue(stream, memory);
    // Type and a zero size make 6 bytes; neither the address nor the 5 it points at is stored.
    EXPECT_EQ(stream.GetLength(), 6u);
    stream.Seek(0, 0);
    CXValue read;
    ASSERT_EQ(values::ReadValue(stream, read), 1);
    EXPECT_EQ(read.code, 29);
    // Starting at 9 proves that the 0 comes from the call.
    uint32_t size = 9;
    read.type->GetDataSize(&read, &size);
    EXPECT_EQ(size, 0u);
}

TEST_F(ValueStream, ValueTextsBecomeStrings) {
    CXValue date;
    CXValue::SetType24(&date, u"19991231");
    CXMemoryStream stream;
    values::WriteValueText(stream, date);
    stream.Seek(0, 0);
    CXValue read;
    values::ReadValueText(stream, read);
    // The text form does not carry the type across: a type 24 date comes back as type 18 with the
    // same digits.
    EXPECT_EQ(read.code, 18);
    const char16_t* text = nullptr;
    CXValue::nGetString(&read, &text);
    EXPECT_EQ(std::u16string(text), u"19991231");
}

}  // namespace

namespace {

using ValueStreamInput = AllocatorTest;

// A stored size shorter than the type's own reads as zeros after the data.
TEST_F(ValueStreamInput, ShortStoredSizesStayInsideTheData) {
    const struct {
        uint16_t type;
        uint8_t byte;
    } cases[] = {{26, 7}, {10, 1}, {12, 2}, {24, '2'}};
    for (const auto& c : cases) {
        CXMemoryStream stream;
        stream.WriteUInt16(c.type);
        // Unlike the refused sizes above, this size is honest: the one promised byte is present,
        // so the read must succeed.
        stream.WriteUInt32(1);
        stream.WriteByte(c.byte);
        stream.Seek(0, 0);
        CXValue value;
        ASSERT_EQ(values::ReadValue(stream, value), 1) << c.type;
        EXPECT_EQ(value.code, c.type);
        EXPECT_EQ(value.payload[0], c.byte);
        EXPECT_EQ(value.payload[1], 0);
    }
}

TEST_F(ValueStreamInput, StoredBytesNeverBecomeReferences) {
    for (uint16_t type : {13, 29, 30, 50, 65, 83}) {
        CXMemoryStream stream;
        stream.WriteUInt16(type);
        stream.WriteUInt32(8);
        stream.WriteUInt64(0x4141414141414141ull);
        stream.Seek(0, 0);
        CXValue value;
        ASSERT_EQ(values::ReadValue(stream, value), 1) << type;
        EXPECT_EQ(value.code, type);
        // The pointer starts non-null, so a null afterwards can only have come from the payload.
        // The type code survives while the address is dropped.
        void* pointer = &value;
        std::memcpy(&pointer, value.payload, sizeof pointer);
        EXPECT_EQ(pointer, nullptr) << type;
        // The 8 stored bytes are still consumed (2 + 4 + 8 = 14), so a following value would be
        // read from the right place.
        EXPECT_EQ(stream.GetPosition(), 14u);
    }
}

}  // namespace
