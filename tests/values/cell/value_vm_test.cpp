// Cells converted and calculated through the VM stand-in's procedures.
#include <gtest/gtest.h>

#include "tests/frame/memory/allocator_fixture.h"

#include <cstring>
#include <string>

#include "frame/memory/script_buffer.h"
#include "platform/system/modules.h"
#include "platform/text/device_locale.h"
#include "platform/text/locale_info.h"
#include "values/value.h"
#include "values/value_calc.h"
#include "values/value_type.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"
#include "vm/values/value_objects.h"

namespace {

using ValueBinding = AllocatorTest;

// Binds both the conversion and the calculation procedures of this module before each test, so
// cells can be converted and calculated without further setup. Tests that examine the binding
// itself use the plain ValueBinding fixture instead.
class ValueVM : public AllocatorTest {
protected:
    void SetUp() override {
        AllocatorTest::SetUp();
        // Clearing first keeps procedures bound by an earlier test from hiding a failed init. A
        // failed ASSERT here also keeps the test body from running.
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
    }
    // Undoes SetUp in reverse: the bindings go before the base fixture is torn down.
    void TearDown() override {
        values::ResetBindings();
        AllocatorTest::TearDown();
    }
};

// Reads a cell as text without changing it, since the conversion happens on a copy. Statuses below
// 100 still give a text, so wrapped or cut results can be compared too; from 100 up the marker
// text is returned. The return value is built before the copy and its text are released.
std::u16string Text(const CXValue& cell) {
    CXValue copy(cell);
    // Keeps the low byte of the code and drops any flags above it, because nGetString answers 103
    // instead of a text for a null cell.
    copy.code &= 0xFF;
    if (copy.Type() != 18 && CXValue::ConvertTo(&copy, 18) >= 100) return u"<no text>";
    const char16_t* text = nullptr;
    CXValue::nGetString(&copy, &text);
    return text;
}

// Builds an operand by way of text, so it needs bound conversions. Statuses 1 and 2 pass; a
// refusal is reported but the test goes on with the unconverted text cell.
CXValue FromText(const char16_t* text, uint16_t code) {
    CXValue cell;
    CXValue::SetType18(&cell, text);
    EXPECT_LT(CXValue::ConvertTo(&cell, code), 100u) << std::string(text, text + std::char_traits<char16_t>::length(text));
    return cell;
}

TEST_F(ValueBinding, RefusesOtherVersionsAndMissingProcedures) {
    values::ResetBindings();
    // The module accepts 2, 2 elsewhere, so each of these three refusals is due to the numbers
    // alone.
    EXPECT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 1, 2), 0u);
    EXPECT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 3), 0u);
    EXPECT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 1, 0), 0u);
    HMODULE objectLibrary = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_NE(objectLibrary, nullptr);
    // Here the numbers are the accepted ones and the refusal comes from the library, which lacks
    // the procedures.
    EXPECT_EQ(values::bInitQNConvFromVM(objectLibrary, 2, 2), 0u);
    EXPECT_EQ(values::bInitQNCalcFromVM(objectLibrary, 2, 2), 0u);
    // Refused inits must leave no half-made binding behind.
    EXPECT_EQ(values::Calculations().vmModule, nullptr);
    // A component without the exports takes the binding as done.
    EXPECT_EQ(values::PassConversionBinding(objectLibrary), 1u);
    FreeLibrary(objectLibrary);
    CXValue cell;
    CXValue::SetType8(&cell, 1);
    // With nothing bound, even an integer to text conversion fails, and the cell keeps its type.
    EXPECT_GE(CXValue::ConvertTo(&cell, 18), 100u);
    EXPECT_EQ(cell.code, 8);
}

TEST_F(ValueBinding, PassesTheStoredBindingToAnotherComponent) {
    // The Pass functions hand on what the two inits stored in this component, so both must have
    // succeeded before the library is given anything.
    values::ResetBindings();
    ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
    ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
    HMODULE report = LoadLibraryW(u"Tabulon.DLL");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(values::PassConversionBinding(report), 1u);
    EXPECT_EQ(values::PassCalcBinding(report), 1u);
    FreeLibrary(report);
    values::ResetBindings();
    report = LoadLibraryW(u"Tabulon.DLL");
    ASSERT_NE(report, nullptr);
    // Nothing bound here: the other component refuses a VM without version.
    EXPECT_EQ(values::PassConversionBinding(report), 0u);
    FreeLibrary(report);
}

TEST_F(ValueBinding, VariantTakesTheOptionalEntries) {
    values::ResetBindings();
    ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
    // Without the variant argument the optional entry stays null, even if the module exports it.
    // The next init then binds again on top, without a reset in between.
    EXPECT_EQ(values::Conversions().convertEx, nullptr);
    ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2, values::BindingVariant::WithOptional), 1u);
    ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2, values::BindingVariant::WithOptional), 1u);
    // A VM built without the optional entries leaves the plain ones in use.
    const bool offered = RAZORA_VM_OPTIONAL_ENTRIES;
    EXPECT_EQ(GetProcAddress(vm::ThisModule(), cabi::kConversionEx) != nullptr, offered);
    EXPECT_EQ(GetProcAddress(vm::ThisModule(), cabi::kAdditionEx) != nullptr, offered);
    EXPECT_EQ(values::Conversions().convertEx != nullptr, offered);
    EXPECT_EQ(values::Calculations().additionEx != nullptr, offered);
    CXValue a, b, sum;
    CXValue::SetType8(&a, 2);
    CXValue::SetType8(&b, 3);
    // The sum must be 5 whichever addition entry is in use.
    EXPECT_EQ(nValueCalcBinary1(&a, &b, &sum), 0u);
    EXPECT_EQ(Text(sum), u"5");
    // ValueBinding has no teardown of its own for bindings, unlike ValueVM, so the test clears
    // them itself.
    values::ResetBindings();
}

// One conversion: the text is first turned into a fromCode cell by FromText, and that cell is then
// converted to the target type.
struct ConversionCase {
    const char16_t* from;
    uint16_t fromCode;
    uint16_t to;
    // 0 is a full result. 1 and 2 still store one, wrapped or cut: 300 into type 6 leaves 300 -
    // 256 = 44, and "ab" into type 17 leaves "a". From 100 up the conversion is refused.
    uint32_t status;
    const char16_t* text;  // the result read back as a text
};

TEST_F(ValueVM, ConversionsFollowTheMatrix) {
    // Fractions are cut toward zero, so 2.75 gives 2 and -2.75 gives -2. The integer 90061004
    // counts milliseconds: one day (86400000) leaves 3661004, which is 1 h 1 min 1 s and 4 ms,
    // written 1 01 01 01 004. Status 101 marks a text that does not fit the type, such as 29
    // February 2023; 102 marks a pair of types with no conversion.
    const ConversionCase cases[] = {
        {u"12", 18, 8, 0, u"12"},
        {u"300", 8, 6, 1, u"44"},
        {u"-1", 8, 4, 1, u"4294967295"},
        {u"-1", 8, 5, 1, u"18446744073709551615"},
        {u"1,5", 18, 12, 0, u"1.5"},
        {u"1 234,25", 18, 12, 0, u"1234.25"},
        {u"-1.5e3", 18, 12, 0, u"-1500"},
        {u"2.75", 12, 8, 0, u"2"},
        {u"-2.75", 12, 9, 0, u"-2"},
        {u"12.345678", 18, 10, 0, u"12.345678"},
        {u"3.5", 10, 8, 0, u"3"},
        {u"0.1", 12, 11, 0, u"0.1"},
        {u"1e300", 12, 11, 1, u"inf"},
        {u"vrai", 18, 1, 0, u"1"},
        {u"0", 18, 1, 0, u"0"},
        {u"7", 8, 1, 0, u"1"},
        {u"abc", 18, 8, 101, nullptr},
        {u"20240229", 18, 24, 0, u"20240229"},
        {u"20230229", 18, 24, 101, nullptr},
        {u"20240229123045500", 18, 26, 0, u"20240229123045500"},
        {u"20240229", 24, 26, 0, u"20240229000000000"},
        {u"20240229123045500", 26, 24, 0, u"20240229"},
        {u"20240229123045500", 26, 25, 0, u"123045500"},
        {u"250000000", 18, 25, 101, nullptr},
        {u"1010203004", 18, 27, 0, u"1010203004"},
        {u"90061004", 9, 27, 0, u"1010101004"},
        {u"ab", 18, 17, 2, u"a"},
        {u"ab", 18, 19, 0, u"ab"},
        {u"ab", 18, 28, 0, u"ab"},
        {u"20240229", 24, 8, 102, nullptr},
        {u"5", 8, 24, 102, nullptr},
        {u"-2.5", 12, 13, 0, u"-2.5"},
    };
    for (const ConversionCase& c : cases) {
        CXValue cell = FromText(c.from, c.fromCode);
        // Kept to show that a refused conversion leaves the cell's type as it was.
        CXValue before(cell);
        uint32_t status = CXValue::ConvertTo(&cell, c.to);
        std::string label(c.from, c.from + std::char_traits<char16_t>::length(c.from));
        EXPECT_EQ(status, c.status) << label << " -> " << c.to;
        if (status >= 100) {
            EXPECT_EQ(cell.code, before.code) << label;
            continue;
        }
        EXPECT_EQ(cell.code, c.to) << label;
        EXPECT_EQ(Text(cell), c.text) << label << " -> " << c.to;
    }
    // The type 13 case creates a value object; once its cells are gone, none may be left.
    EXPECT_EQ(vm::values::LiveValueObjects(), 0);
}

TEST_F(ValueVM, TextsReadWithTheDevicesSeparators) {
    CXValue french;
    CXValue::SetType18(&french, u"1,234.5");
    // With the default settings the comma is the decimal separator, so the later point makes the
    // text unreadable as a number.
    EXPECT_EQ(CXValue::ConvertTo(&french, 12), 101u);
    device_locale::SetValue(LOCALE_SDECIMAL, u".");
    device_locale::SetValue(LOCALE_STHOUSAND, u",");
    CXValue english;
    CXValue::SetType18(&english, u"1,234.5");
    EXPECT_EQ(CXValue::ConvertTo(&english, 12), 0u);
    EXPECT_EQ(Text(english), u"1234.5");
    // The separators are global settings and would reach later tests. The checks above are
    // EXPECTs, so this line runs even when one fails.
    device_locale::Reset();
}

TEST_F(ValueVM, NullAndCarriedFlagsSurviveConversion) {
    CXValue cell;
    CXValue::SetType8(&cell, 4);
    // The flags share the code field with the type. Conversion must replace the type from 8 to 18
    // and leave the flag bits standing.
    cell.code |= values::kNullFlag | values::kCarriedFlag;
    EXPECT_EQ(CXValue::ConvertTo(&cell, 18), 0u);
    EXPECT_EQ(cell.code, 18 | values::kNullFlag | values::kCarriedFlag);
    const char16_t* text = nullptr;
    // The null flag wins over the payload: the text is refused with 103 although the conversion
    // itself succeeded.
    EXPECT_EQ(CXValue::nGetString(&cell, &text), 103u);
}

TEST_F(ValueVM, ValueObjectsAreMadeCopiedAndReleased) {
    {
        // The inner block ends the lives of both cells before the final count.
        CXValue number = FromText(u"-3", 13);
        EXPECT_EQ(number.type->IsNonNegative(&number), 0u);
        CXValue copy(number);
        EXPECT_EQ(Text(copy), u"-3");
        // A copied cell gets an object of its own instead of sharing one, hence 2. The temporary
        // copy made inside Text is already released.
        EXPECT_EQ(vm::values::LiveValueObjects(), 2);
    }
    EXPECT_EQ(vm::values::LiveValueObjects(), 0);
}

// The code is checked twice, as the returned type and as the type of the filled cell.
struct InferCase {
    const char16_t* text;
    uint16_t code;
    const char16_t* value;
};

TEST_F(ValueVM, InferFromTextPicksTheType) {
    // A type name after a comma picks the type and is removed: "100,qnEntier_2" gives 100 as type
    // 7. If the rest does not fit, as in "abc,qnEntier_2", the name still goes but the value stays
    // text. A comma without a type name belongs to the text, so "1,5" is kept whole. A trailing
    // space is enough to keep "12 " from becoming a number, and surrounding quotes are stripped.
    const InferCase cases[] = {
        {u"12", 8, u"12"},
        {u"-1.5e3", 12, u"-1500"},
        {u"vrai", 1, u"1"},
        {u"FALSE", 1, u"0"},
        {u"\"quoted\"", 18, u"quoted"},
        {u"12 ", 18, u"12 "},
        {u"100,qnEntier_2", 7, u"100"},
        {u"abc,qnEntier_2", 18, u"abc"},
        {u"1,5", 18, u"1,5"},
        {u"20240229,qnDate", 24, u"20240229"},
        {u"", 18, u""},
        {u"+", 18, u"+"},
    };
    for (const InferCase& c : cases) {
        CXValue cell;
        uint16_t code = CXValue::InferFromText(c.text, &cell);
        std::string label(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(code, c.code) << label;
        EXPECT_EQ(cell.code, c.code) << label;
        EXPECT_EQ(Text(cell), c.value) << label;
    }
}

using Binary = uint32_t (*)(const CXValue*, const CXValue*, CXValue*);

// One operation on two operands built from text. For a status of 100 or more, code and text are
// placeholders that the test does not read.
struct CalcCase {
    const char16_t* left;
    uint16_t leftCode;
    const char16_t* right;
    uint16_t rightCode;
    Binary op;
    uint32_t status;
    uint16_t code;
    const char16_t* text;
};

TEST_F(ValueVM, ArithmeticFollowsTheMatrix) {
    // The result type depends on both operands. 200 + 100 in type 2 gives 300 in type 8, while
    // 2147483647 + 1 wraps with status 1 in type 8 and fits once one side is type 9. Date
    // differences are durations: 28 February to 1 March 2024 is 2 days because of the leap day. A
    // time wraps at midnight, so 23:59:59 plus 2 s is 00:00:01, whereas a date with time carries
    // into the next day, month and year.
    const CalcCase cases[] = {
        {u"2", 8, u"3", 8, nValueCalcBinary1, 0, 8, u"5"},
        {u"2147483647", 8, u"1", 8, nValueCalcBinary1, 1, 8, u"-2147483648"},
        {u"2147483647", 9, u"1", 8, nValueCalcBinary1, 0, 9, u"2147483648"},
        {u"200", 2, u"100", 2, nValueCalcBinary1, 0, 8, u"300"},
        {u"7", 8, u"2", 8, nValueCalcBinary4, 0, 12, u"3.5"},
        {u"7", 8, u"2", 8, nValueCalcBinary5, 0, 8, u"1"},
        {u"7", 8, u"0", 8, nValueCalcBinary5, 104, 0, nullptr},
        {u"1", 12, u"0", 12, nValueCalcBinary4, 104, 0, nullptr},
        {u"6", 8, u"7", 8, nValueCalcBinary3, 0, 8, u"42"},
        {u"1.5", 10, u"2", 8, nValueCalcBinary1, 0, 10, u"3.5"},
        {u"0.1", 10, u"0.2", 10, nValueCalcBinary1, 0, 10, u"0.3"},
        {u"10", 10, u"3", 10, nValueCalcBinary5, 0, 10, u"1"},
        {u"1.5", 10, u"0.25", 12, nValueCalcBinary2, 0, 12, u"1.25"},
        {u"ab", 18, u"cd", 18, nValueCalcBinary1, 0, 18, u"abcd"},
        {u"ab", 19, u"cd", 18, nValueCalcBinary1, 0, 19, u"abcd"},
        {u"ab", 18, u"1", 8, nValueCalcBinary1, 102, 0, nullptr},
        {u"20240228", 24, u"1", 8, nValueCalcBinary1, 0, 24, u"20240229"},
        {u"20240301", 24, u"20240228", 24, nValueCalcBinary2, 0, 27, u"2000000000"},
        {u"235959000", 25, u"0000002000", 27, nValueCalcBinary1, 0, 25, u"000001000"},
        {u"20241231230000000", 26, u"1010000000", 27, nValueCalcBinary1, 0, 26, u"20250102000000000"},
        {u"1000000000", 27, u"3", 8, nValueCalcBinary3, 0, 27, u"3000000000"},
        {u"2000000000", 27, u"1000000000", 27, nValueCalcBinary4, 0, 12, u"2"},
        {u"20240229", 24, u"20240229", 24, nValueCalcBinary1, 102, 0, nullptr},
    };
    for (const CalcCase& c : cases) {
        CXValue left = FromText(c.left, c.leftCode);
        CXValue right = FromText(c.right, c.rightCode);
        CXValue result;
        // The 99 is a sentinel: after a refused operation it must still be there.
        CXValue::SetType8(&result, 99);
        std::string label(c.left, c.left + std::char_traits<char16_t>::length(c.left));
        EXPECT_EQ(c.op(&left, &right, &result), c.status) << label;
        if (c.status >= 100) {
            EXPECT_EQ(Text(result), u"99") << label;
            continue;
        }
        EXPECT_EQ(result.code, c.code) << label;
        EXPECT_EQ(Text(result), c.text) << label;
    }
}

TEST_F(ValueVM, NullOperandsMakeNullResults) {
    CXValue null, five, result;
    CXValue::SetType8(&null, 1);
    // The cell still holds a 1 under the flag, so a calculation that ignored the flag would give 6
    // instead of a null.
    null.code |= values::kNullFlag;
    CXValue::SetType8(&five, 5);
    EXPECT_EQ(nValueCalcBinary1(&null, &five, &result), 0u);
    EXPECT_EQ(result.code, 8 | values::kNullFlag);
    EXPECT_EQ(nValueCalcUnary(&null, &result), 0u);
    EXPECT_EQ(result.code, 8 | values::kNullFlag);
    EXPECT_EQ(nValueAddInPlace(&five, &null), 0u);
    // In place, the null spreads into the left operand itself, which held 5 until then.
    EXPECT_TRUE(five.IsNull());
}

// The left operand is both input and destination here, so its old payload may be replaced only
// after the result has been calculated from it.
TEST_F(ValueVM, InPlaceResultsReplaceTheOldPayloadWhole) {
    CXValue text = FromText(u"ab", 18), more = FromText(u"cd", 18);
    EXPECT_EQ(nValueAddInPlace(&text, &more), 0u);
    EXPECT_EQ(Text(text), u"abcd");
    CXValue shared = FromText(u"x", 19);
    EXPECT_EQ(nValueAddInPlace(&shared, &more), 0u);
    // The left type decides: type 19 plus type 18 stays type 19, as in the matrix above.
    EXPECT_EQ(shared.code, 19);
    EXPECT_EQ(Text(shared), u"xcd");
    CXValue date = FromText(u"20240301", 24), day = FromText(u"1", 8);
    EXPECT_EQ(nValueSubtractInPlace(&date, &day), 0u);
    // One day before 1 March 2024 is the leap day.
    EXPECT_EQ(Text(date), u"20240229");
    CXValue time = FromText(u"120000000", 25), duration = FromText(u"0000001000", 27);
    EXPECT_EQ(nValueAddInPlace(&time, &duration), 0u);
    EXPECT_EQ(Text(time), u"120001000");
}

// Type 6 has no +128, so negating -128 wraps back to itself with status 1. The unsigned 200 of
// type 4 cannot become negative in its own type and moves to type 8.
TEST_F(ValueVM, NegationKeepsOrWidensTheType) {
    struct {
        const char16_t* text;
        uint16_t code;
        uint32_t status;
        uint16_t resultCode;
        const char16_t* result;
    } cases[] = {
        {u"5", 8, 0, 8, u"-5"},
        {u"-128", 6, 1, 6, u"-128"},
        {u"200", 4, 0, 8, u"-200"},
        {u"1.25", 10, 0, 10, u"-1.25"},
        {u"0000001000", 27, 0, 27, u"-0000001000"},
        {u"ab", 18, 102, 0, nullptr},
    };
    for (const auto& c : cases) {
        CXValue value = FromText(c.text, c.code), result;
        EXPECT_EQ(nValueCalcUnary(&value, &result), c.status);
        if (c.status >= 100) continue;
        EXPECT_EQ(result.code, c.resultCode);
        EXPECT_EQ(Text(result), c.result);
    }
}

using Compare = uint32_t (*)(const CXValue*, const CXValue*, int32_t*);

// One comparison with its status and the word it writes.
struct CompareCase {
    const char16_t* left;
    uint16_t leftCode;
    const char16_t* right;
    uint16_t rightCode;
    Compare op;
    uint32_t status;
    // nValueCompare1 writes an order, such as -1 for less; the other operations here write 1 or 0
    // as a truth. In refused cases it is the starting 7.
    int32_t word;
};

TEST_F(ValueVM, ComparisonsFollowTheMatrix) {
    // Numbers are compared by value: 4294967295 of type 4 is greater than -1 although both have
    // the same 32 bits, and the text "10" is greater than 9, which a text comparison would deny.
    // nValueCompare5 is looser than nValueCompare2: it ignores case and accepts
    // 0.30000000000000004 as 0.3. nValueCompare6 also ignores outer spaces and accents. A date
    // against a date with time counts as midnight, so it is less than the same day one millisecond
    // later.
    const CompareCase cases[] = {
        {u"2", 8, u"3", 8, nValueCompare1, 0, -1},
        {u"3", 8, u"3", 12, nValueCompare2, 0, 1},
        {u"3", 8, u"3", 12, bValueCompare2Not, 0, 0},
        {u"2", 8, u"3", 8, bValueCompare3Not, 0, 1},
        {u"4294967295", 4, u"-1", 8, nValueCompare3, 0, 1},
        {u"1.5", 10, u"1.25", 12, nValueCompare3, 0, 1},
        {u"10", 18, u"9", 8, nValueCompare3, 0, 1},
        {u"abc", 18, u"abd", 18, nValueCompare4, 0, 1},
        {u"abc", 18, u"ABC", 18, nValueCompare2, 0, 0},
        {u"abc", 18, u"ABC", 18, nValueCompare5, 0, 1},
        {u"  Été ", 18, u"ete", 18, nValueCompare6, 0, 1},
        {u"abcdef", 18, u"abc", 19, nValueCompare7, 0, 1},
        {u"abc", 18, u"abcdef", 18, nValueCompare7, 0, 0},
        {u"0.3", 12, u"0.30000000000000004", 12, nValueCompare5, 0, 1},
        {u"20240229", 24, u"20240229000000001", 26, nValueCompare4, 0, 1},
        {u"0000001000", 27, u"0000000999", 27, nValueCompare3, 0, 1},
        {u"ab", 28, u"ab", 28, nValueCompare2, 0, 1},
        {u"1", 1, u"0", 8, nValueLogic1, 0, 0},
        {u"1", 1, u"0", 8, nValueLogic2, 0, 1},
        {u"abc", 18, u"1", 8, nValueCompare2, 101, 7},
        {u"20240229", 24, u"1", 8, nValueCompare2, 102, 7},
        {u"abc", 18, u"abc", 18, nValueLogic1, 102, 7},
    };
    for (const CompareCase& c : cases) {
        CXValue left = FromText(c.left, c.leftCode), right = FromText(c.right, c.rightCode);
        // 7 is no comparison answer, so finding it afterwards means nothing was written.
        int32_t word = 7;
        std::string label(c.left, c.left + std::char_traits<char16_t>::length(c.left));
        EXPECT_EQ(c.op(&left, &right, &word), c.status) << label;
        EXPECT_EQ(word, c.word) << label;
    }
}

TEST_F(ValueVM, CellFormsStoreTheirTruthAndNullsTouchNothing) {
    CXValue two = FromText(u"2", 8), three = FromText(u"3", 8), result;
    EXPECT_EQ(nValueDifferentToCell(&two, &two, &result), 0u);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(*result.As<int32_t>(), 0);
    EXPECT_EQ(nValueLessOrEqualToCell(&two, &three, &result), 0u);
    EXPECT_EQ(*result.As<int32_t>(), 1);
    // The three-way form stores its order as a type 8 integer, while the truth forms store type 1.
    EXPECT_EQ(nValueCompareToCell(&three, &two, &result), 0u);
    EXPECT_EQ(result.code, 8);
    EXPECT_EQ(*result.As<int32_t>(), 1);
    EXPECT_EQ(nValueUnaryToInt(&two, &result), 0u);
    EXPECT_EQ(*result.As<int32_t>(), 0);

    CXValue null(two);
    null.code |= values::kNullFlag;
    // Both destinations get recognizable contents, because a null operand must give 103 and write
    // neither the word nor the cell.
    CXValue::SetType18(&result, u"untouched");
    int32_t word = 7;
    EXPECT_EQ(nValueEqualToCell(&null, &two, &result), 103u);
    EXPECT_EQ(nValueCompare1(&two, &null, &word), 103u);
    EXPECT_EQ(bValueCompare4Not(&null, &two, &word), 103u);
    EXPECT_EQ(nValueLogicNot(&null, &word), 103u);
    EXPECT_EQ(word, 7);
    EXPECT_EQ(Text(result), u"untouched");

    CXValue text = FromText(u"x", 18);
    // A refusal other than null does write the cell: "x" is no number, so the status is 101 and a
    // false of type 1 replaces the text. The word forms keep their old value in that case.
    EXPECT_EQ(nValueGreaterOrEqualToCell(&text, &two, &result), 101u);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(*result.As<int32_t>(), 0);
}

TEST_F(ValueVM, AssignCopiesUnlessTheSameCell) {
    CXValue source = FromText(u"abc", 19), target = FromText(u"x", 18);
    EXPECT_EQ(nValueAssign(&source, &target), 0u);
    // Assignment takes over the source's type together with its data; the target does not stay
    // type 18.
    EXPECT_EQ(target.code, 19);
    EXPECT_EQ(Text(target), u"abc");
    // Releasing the target before copying would destroy the source here, so the text must survive
    // self-assignment.
    EXPECT_EQ(nValueAssign(&target, &target), 0u);
    EXPECT_EQ(Text(target), u"abc");
}

}  // namespace
