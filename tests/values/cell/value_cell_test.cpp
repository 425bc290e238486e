// The value cell and its descriptors, without a VM.
#include <gtest/gtest.h>

#include "tests/frame/memory/allocator_fixture.h"

#include <cstring>
#include <vector>

#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "frame/object/ref_counted.h"
#include "frame/support/heap.h"
#include "values/value.h"
#include "values/value_type.h"

namespace {

using ValueCell = AllocatorTest;

std::u16string TextOf(const CXValue& cell) {
    const char16_t* text = nullptr;
    EXPECT_EQ(cell.type->GetText(&cell, &text), 0u);
    return text ? text : u"<null>";
}

TEST_F(ValueCell, SetTypeKeepsSameCodeAndReinitialisesOnFlagChange) {
    CXValue cell;
    CXValue::SetType8(&cell, 42);
    CXValue::SetType(&cell, 8, 0);
    EXPECT_EQ(*cell.As<int32_t>(), 42);
    CXValue::SetType(&cell, 8 | values::kCarriedFlag, 0);
    EXPECT_EQ(*cell.As<int32_t>(), 0);
    EXPECT_EQ(cell.code, 8 | values::kCarriedFlag);
}

TEST_F(ValueCell, CodesWithoutDescriptorEmptyTheCell) {
    for (uint16_t code : {0, 16, 20, 31, 49, 84, 255}) {
        CXValue cell;
        CXValue::SetType18(&cell, u"x");
        CXValue::SetType(&cell, code, 0);
        EXPECT_EQ(cell.code, 0) << code;
        EXPECT_EQ(cell.type, &CXValueType::Empty()) << code;
        uint32_t size = 7;
        EXPECT_EQ(cell.type->GetDataSize(&cell, &size), 102u);
        const char16_t* text = nullptr;
        EXPECT_EQ(cell.type->GetText(&cell, &text), 105u);
    }
    CXValue fifteen;
    CXValue::SetType(&fifteen, 15, 0);
    EXPECT_EQ(fifteen.code, 15);
    EXPECT_EQ(fifteen.type, CXValueType::ForType(8));
}

struct StepCase {
    uint16_t code;
    uint64_t start;
    bool up;
    uint64_t expected;
    uint32_t overflow;
};

TEST_F(ValueCell, IncrementsWrapAndReportOverflow) {
    const StepCase cases[] = {
        {2, 255, true, 0, 1},
        {2, 0, false, 255, 1},
        {2, 7, true, 8, 0},
        {3, 65535, true, 0, 1},
        {4, 0, false, 4294967295u, 1},
        {5, 0x7FFFFFFFFFFFFFFFull, true, 0x8000000000000000ull, 1},
        {5, 5, true, 6, 0},
        {6, 127, true, uint64_t(uint8_t(-128)), 1},
        {7, uint64_t(uint16_t(-32768)), false, 32767, 1},
        {8, 2147483647, true, 0x80000000u, 1},
        {9, 0x7FFFFFFFFFFFFFFFull, true, 0x8000000000000000ull, 0},
    };
    for (const StepCase& c : cases) {
        CXValue cell;
        CXValue::SetType(&cell, c.code, 0);
        std::memcpy(cell.payload, &c.start, 8);
        uint32_t overflow = c.up ? cell.type->Increment(&cell) : cell.type->Decrement(&cell);
        uint32_t size = 0;
        cell.type->GetNativeSize(&cell, &size);
        uint64_t value = 0;
        std::memcpy(&value, cell.payload, size);
        EXPECT_EQ(value, c.expected) << c.code;
        EXPECT_EQ(overflow, c.overflow) << c.code;
    }
    CXValue real4;
    CXValue::SetType11(&real4, 3.4e38f);
    EXPECT_EQ(real4.type->Increment(&real4), 0u);
    CXValue text;
    CXValue::SetType18(&text, u"a");
    EXPECT_EQ(text.type->Increment(&text), 105u);
}

TEST_F(ValueCell, NonNegativeFollowsEachTypesSign) {
    CXValue cell;
    CXValue::SetType6(&cell, -1);
    EXPECT_EQ(cell.type->IsNonNegative(&cell), 0u);
    CXValue::SetType9(&cell, INT64_MIN);
    EXPECT_EQ(cell.type->IsNonNegative(&cell), 0u);
    CXValue::SetType4(&cell, 0xFFFFFFFF);
    EXPECT_EQ(cell.type->IsNonNegative(&cell), 1u);
    uint8_t negative[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80};
    CXValue::SetType10(&cell, negative);
    EXPECT_EQ(cell.type->IsNonNegative(&cell), 0u);
    CXValue::SetType12(&cell, -0.5);
    EXPECT_EQ(cell.type->IsNonNegative(&cell), 0u);
}

TEST_F(ValueCell, EmptyStringHasTerminatorOnlyAndNeverANullText) {
    CXValue cell;
    CXValue::SetType18(&cell, u"");
    uint32_t data = 0, bare = 9;
    cell.type->GetDataSize(&cell, &data);
    cell.type->GetBareDataSize(&cell, &bare);
    EXPECT_EQ(data, 2u);
    EXPECT_EQ(bare, 0u);
    EXPECT_EQ(TextOf(cell), u"");
    const char16_t* got = nullptr;
    EXPECT_EQ(CXValue::nGetString(&cell, &got), 0u);
    ASSERT_NE(got, nullptr);
}

TEST_F(ValueCell, StringSettersCopyCountConvertAndSurviveSelfAssignment) {
    CXValue cell;
    cell.type = &CXValueType::Empty();
    CXValue::SetType(&cell, 18, 0);
    cell.type->SetData(&cell, u"abcdef", 3);
    EXPECT_EQ(TextOf(cell), u"abc");
    cell.type->SetAnsiText(&cell, "caf\xE9");
    EXPECT_EQ(TextOf(cell), u"café");
    const char16_t* own = nullptr;
    cell.type->GetText(&cell, &own);
    cell.type->SetNative(&cell, own);
    EXPECT_EQ(TextOf(cell), u"café");
    uint32_t length = 0;
    cell.type->GetTextLength(&cell, &length);
    EXPECT_EQ(length, 4u);
}

// A new text goes into the block the cell holds when it has room: the text
// read back is the new one whatever the block held before, its own tail too.
TEST_F(ValueCell, TextsReuseTheBlockTheCellHolds) {
    CXValue cell;
    CXValue::SetType18(&cell, u"a longer first text");
    const char16_t* block = nullptr;
    CXValue::nGetString(&cell, &block);
    CXValue::SetType18(&cell, u"short");
    const char16_t* reused = nullptr;
    CXValue::nGetString(&cell, &reused);
    EXPECT_EQ(reused, block);
    EXPECT_EQ(TextOf(cell), u"short");
    CXValue::SetType18(&cell, u"a longer first text again");
    EXPECT_EQ(TextOf(cell), u"a longer first text again");
    const char16_t* own = nullptr;
    CXValue::nGetString(&cell, &own);
    cell.type->SetNative(&cell, own + 15);
    EXPECT_EQ(TextOf(cell), u"text again");
    cell.type->SetData(&cell, u"xyz", 2);
    EXPECT_EQ(TextOf(cell), u"xy");
    CXValue copy;
    CXValue::SetType18(&copy, u"a text to be written over");
    CXValue::CopyTo(&cell, &copy);
    EXPECT_EQ(TextOf(copy), u"xy");
    CXValue::SetType18(&cell, u"");
    EXPECT_EQ(*cell.As<char16_t*>(), nullptr);
    EXPECT_EQ(TextOf(cell), u"");
}

TEST_F(ValueCell, DateAndTimeTextsKeepTheirDigitsAndBareReadsStayInSize) {
    CXValue date;
    CXValue::SetType24(&date, u"2024022912");
    EXPECT_EQ(TextOf(date), u"20240229");
    uint8_t bare[20];
    std::memset(bare, 0xAA, sizeof bare);
    uint32_t size = 0;
    date.type->GetBareDataSize(&date, &size);
    EXPECT_EQ(size, 16u);
    date.type->ReadBareData(&date, bare);
    EXPECT_EQ(bare[16], 0xAA);
    EXPECT_EQ(bare[17], 0xAA);

    CXValue time;
    CXValue::SetType(&time, 25, 0);
    EXPECT_EQ(TextOf(time), u"000000000");
    time.type->SetAnsiText(&time, "1230");
    EXPECT_EQ(TextOf(time), u"1230");
    time.type->GetBareDataSize(&time, &size);
    EXPECT_EQ(size, 8u);
    std::memset(bare, 0xAA, sizeof bare);
    time.type->ReadBareData(&time, bare);
    EXPECT_EQ(bare[8], 0xAA);
}

struct FormCase {
    uint16_t code;
    const char16_t* text; // set through SetNative when given, else the bytes through SetData
    uint32_t native, data, bare;
};

// Every code that holds its value in the cell or in its own text: the three
// sizes, the data form surviving a copy, and the cell empty after a clear.
// Native sizes are in bytes: a date's 8 characters take 16.
TEST_F(ValueCell, EveryValueCodeSetsCopiesReadsAndClears) {
    const FormCase cases[] = {
        {1, nullptr, 4, 4, 4},   {2, nullptr, 1, 1, 1},   {3, nullptr, 2, 2, 2},     {4, nullptr, 4, 4, 4},
        {5, nullptr, 8, 8, 8},   {6, nullptr, 1, 1, 1},   {7, nullptr, 2, 2, 2},     {8, nullptr, 4, 4, 4},
        {9, nullptr, 8, 8, 8},   {10, nullptr, 10, 10, 10}, {11, nullptr, 4, 4, 4},  {12, nullptr, 8, 8, 8},
        {14, nullptr, 4, 4, 4},  {15, nullptr, 4, 4, 4},  {17, nullptr, 2, 2, 2},    {26, nullptr, 8, 8, 8},
        {27, nullptr, 8, 8, 8},  {18, u"abc", 8, 8, 6},   {24, u"20240229", 16, 18, 16}, {25, u"123456789", 18, 20, 18},
    };
    const uint8_t bytes[10] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x08, 0x09, 0x0A};
    for (const FormCase& c : cases) {
        CXValue cell;
        CXValue::SetType(&cell, c.code, 0);
        ASSERT_EQ(cell.Type(), c.code & 0xFF) << c.code;
        if (c.text)
            ASSERT_EQ(cell.type->SetNative(&cell, c.text), 0u) << c.code;
        else
            ASSERT_EQ(cell.type->SetData(&cell, bytes, c.data), 0u) << c.code;
        uint32_t native = 0, data = 0, bare = 0;
        EXPECT_EQ(cell.type->GetNativeSize(&cell, &native), 0u) << c.code;
        EXPECT_EQ(cell.type->GetDataSize(&cell, &data), 0u) << c.code;
        EXPECT_EQ(cell.type->GetBareDataSize(&cell, &bare), 0u) << c.code;
        EXPECT_EQ(native, c.native) << c.code;
        EXPECT_EQ(data, c.data) << c.code;
        EXPECT_EQ(bare, c.bare) << c.code;

        std::vector<uint8_t> read(data, 0xAA), bareRead(bare + 4, 0xAA);
        EXPECT_EQ(cell.type->ReadData(&cell, read.data()), 0u) << c.code;
        EXPECT_EQ(cell.type->ReadBareData(&cell, bareRead.data()), 0u) << c.code;
        EXPECT_EQ(std::memcmp(read.data(), bareRead.data(), bare), 0) << c.code;
        EXPECT_EQ(bareRead[bare], 0xAA) << c.code << ": bare read past its size";
        if (!c.text) {
            EXPECT_EQ(std::memcmp(read.data(), bytes, data), 0) << c.code;
        }

        CXValue copy;
        EXPECT_EQ(CXValue::CopyTo(&cell, &copy), 0u) << c.code;
        EXPECT_EQ(copy.code, cell.code) << c.code;
        std::vector<uint8_t> copied(data, 0);
        copy.type->ReadData(&copy, copied.data());
        EXPECT_EQ(copied, read) << c.code;

        CXValue::Clear(&cell);
        EXPECT_EQ(cell.code, 0) << c.code;
        EXPECT_EQ(cell.type, &CXValueType::Empty()) << c.code;
    }
}

TEST_F(ValueCell, CopiesCarryFlagsAndSetterClearsThem) {
    CXValue source;
    CXValue::SetType8(&source, 5);
    source.code |= values::kNullFlag;
    source.reserved = 77;
    CXValue copy(source);
    EXPECT_EQ(copy.code, 8 | values::kNullFlag);
    EXPECT_EQ(copy.reserved, 0u);
    EXPECT_EQ(*copy.As<int32_t>(), 5);
    CXValue::SetType8(&copy, 6);
    EXPECT_EQ(copy.code, 8);

    CXValue array;
    CXValueArray::Init(&array, 0);
    array.code = 83 | values::kCarriedFlag;
    CXValue target;
    CXValue::SetType18(&target, u"kept");
    CXValue::CopyTo(&array, &target);
    EXPECT_EQ(target.code, 18 | values::kCarriedFlag);
    EXPECT_EQ(TextOf(target), u"kept");
}

TEST_F(ValueCell, SharedStringsAndBuffersCountTheirReferences) {
    frame::CXScriptString string(u"shared");
    CXValue cell;
    CXValue::SetType19(&cell, &string);
    EXPECT_EQ(string.RefCount(), 2u);
    {
        CXValue copy(cell);
        EXPECT_EQ(string.RefCount(), 3u);
        EXPECT_EQ(TextOf(copy), u"shared");
    }
    CXValue::Clear(&cell);
    EXPECT_EQ(string.RefCount(), 1u);

    CXValue text;
    CXValue::SetScriptStringText(&text, u"abc");
    uint32_t data = 0;
    text.type->GetDataSize(&text, &data);
    EXPECT_EQ(data, 8u);
}

class Counted final : public CXRefCounted {
public:
    explicit Counted(bool* gone) : gone_(gone) {}
    ~Counted() override { *gone_ = true; }

private:
    bool* gone_;
};

TEST_F(ValueCell, CountedObjectsAreTakenAndReleased) {
    bool gone = false;
    auto* object = new Counted(&gone);
    object->AddRef();
    CXValue cell;
    CXValue::SetType30(&cell, object);
    {
        CXValue copy(cell);
        EXPECT_EQ(object->RefCount(), 3);
    }
    CXValue::Clear(&cell);
    EXPECT_EQ(object->RefCount(), 1);
    EXPECT_FALSE(gone);
    object->Release();
    EXPECT_TRUE(gone);
}

TEST_F(ValueCell, ValueArrayDestroyClearsEveryCell) {
    frame::CXScriptString string(u"in array");
    auto* cells = static_cast<CXValue*>(frame::MemAlloc(2 * sizeof(CXValue)));
    new (&cells[0]) CXValue;
    new (&cells[1]) CXValue;
    CXValue::SetType19(&cells[0], &string);
    CXValue::SetType18(&cells[1], u"heap");
    CXValue array;
    CXValue::SetType(&array, 83, 0);
    array.type->SetData(&array, cells, 2);
    uint32_t count = 0;
    array.type->GetDataSize(&array, &count);
    EXPECT_EQ(count, 2u);
    CXValue::Clear(&array);
    EXPECT_EQ(string.RefCount(), 1u);
}

TEST_F(ValueCell, CopyDataGoesThroughTheDataForm) {
    CXValue source;
    CXValue::SetType18(&source, u"data");
    source.code |= values::kNullFlag | values::kCarriedFlag;
    CXValue target;
    EXPECT_EQ(CXValue::CopyData(&target, &source), 0u);
    EXPECT_EQ(TextOf(target), u"data");
    EXPECT_EQ(target.code, 18 | values::kNullFlag);
}

TEST_F(ValueCell, ReadersCompareTheWholeCode) {
    struct Case {
        uint16_t code;
        uint64_t raw;
        uint32_t status;
        uint32_t expected;
    } cases[] = {
        {1, 1, 0, 1},
        {2, 0xFF, 0, 255},
        {3, 0xFFFF, 0, 65535},
        {6, 0xFF, 0, 0xFFFFFFFF},
        {7, 0x8000, 0, 0xFFFF8000},
        {8, 0x12345678, 0, 0x12345678},
        {8 | values::kNullFlag, 1, 105, 0},
        {4, 5, 105, 0},
        {12, 0, 105, 0},
    };
    for (const Case& c : cases) {
        CXValue cell;
        CXValue::SetType(&cell, c.code, 0);
        std::memcpy(cell.payload, &c.raw, 8);
        uint32_t out = 99;
        EXPECT_EQ(CXValue::nGetUInt32(&cell, &out), c.status) << c.code;
        EXPECT_EQ(out, c.expected) << c.code;
    }
    CXValue null;
    CXValue::SetType18(&null, u"x");
    null.code |= values::kNullFlag;
    const char16_t* text = nullptr;
    EXPECT_EQ(CXValue::nGetString(&null, &text), 103u);
    CXValue number;
    CXValue::SetType4(&number, 9);
    int32_t word = 0;
    EXPECT_EQ(CXValue::nGetInt32(&number, &word), 0u);
    EXPECT_EQ(word, 9);
    EXPECT_EQ(CXValue::nGetString(&number, &text), 105u);
    double real = 0;
    CXValue::SetType11(&number, 1.5f);
    EXPECT_EQ(CXValue::nGetDouble(&number, &real), 0u);
    EXPECT_EQ(real, 1.5);
}

TEST_F(ValueCell, OnlyEightByteBinaryStringsBecomeRecords) {
    for (uint32_t length : {7u, 9u, 0u}) {
        uint8_t bytes[9] = {};
        frame::CXScriptBuffer buffer(bytes, length);
        CXValue cell;
        CXValue::SetType28(&cell, &buffer);
        EXPECT_EQ(CXValue::BinaryToDateTime(&cell), 104u) << length;
        EXPECT_EQ(cell.code, 28);
    }
    const uint8_t record[8] = {29, 2, 0xE8, 0x07, 1, 2, 3, 4};
    frame::CXScriptBuffer buffer(record, 8);
    CXValue cell;
    CXValue::SetType28(&cell, &buffer);
    EXPECT_EQ(CXValue::BinaryToDuration(&cell), 0u);
    EXPECT_EQ(cell.code, 27);
    EXPECT_EQ(std::memcmp(cell.payload, record, 8), 0);
    EXPECT_EQ(buffer.RefCount(), 1u);
    CXValue text;
    CXValue::SetType18(&text, u"x");
    EXPECT_EQ(CXValue::BinaryToDateTime(&text), 104u);
}

TEST_F(ValueCell, TypeNamesIgnoreCaseAndAccents) {
    EXPECT_EQ(CXValue::TypeFromName(u"qnEntier_2"), 7);
    EXPECT_EQ(CXValue::TypeFromName(u"QNREEL_8"), 12);
    EXPECT_EQ(CXValue::TypeFromName(u"qnmonetaire"), 10);
    EXPECT_EQ(CXValue::TypeFromName(u"qnDate"), 24);
    EXPECT_EQ(CXValue::TypeFromName(u"qnBinaryString"), 28);
    EXPECT_EQ(CXValue::TypeFromName(u"5"), 0);
    EXPECT_EQ(CXValue::TypeFromName(u""), 0);
}

TEST_F(ValueCell, ConvertingToItsOwnTypeNeedsNoVM) {
    CXValue cell;
    CXValue::SetType8(&cell, 3);
    EXPECT_EQ(CXValue::ConvertTo(&cell, 8), 0u);
    EXPECT_EQ(*cell.As<int32_t>(), 3);
}

}  // namespace
