// Type-13 cells (the VM's numerics) through the VM stand-in, in the
// configuration of the component this test is linked into: made, copied,
// converted, compared, read and set through their data form, destroyed.
#include <gtest/gtest.h>

#include "tests/frame/memory/allocator_fixture.h"
#include "tests/support/python_judge.h"

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "abi/vm_value_object.h"
#include "frame/component/component_descriptor.h"
#include "frame/component/module_state.h"
#include "values/value.h"
#include "values/value_calc.h"
#include "values/value_type.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"
#include "vm/values/value_objects.h"

namespace {

using Form = std::vector<uint8_t>;

constexpr bool kCompilerClass = ValueObjectClass::RAZORA_EXPECTED_OBJECT_CLASS == ValueObjectClass::Compiler;

class VMObjectCell : public AllocatorTest {
protected:
    void SetUp() override {
        AllocatorTest::SetUp();
        values::ResetBindings();
        const auto variant =
            ThisComponent().optionalVMEntries ? values::BindingVariant::WithOptional : values::BindingVariant::Plain;
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2, variant), 1u);
        // The print component has no calculation binding: its export is absent.
        if (RAZORA_CALC_BINDING) {
            ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2, variant), 1u);
        }
        live_ = vm::values::LiveValueObjects();
    }
    void TearDown() override {
        EXPECT_EQ(vm::values::LiveValueObjects(), live_) << "value objects left behind";
        values::ResetBindings();
        frame::SetVMQueryProxy(nullptr);
        AllocatorTest::TearDown();
    }
    int64_t live_ = 0;
};

void Numeric(CXValue& cell, const char16_t* text) {
    CXValue::SetType18(&cell, text);
    ASSERT_EQ(CXValue::ConvertTo(&cell, 13), 0u);
    ASSERT_EQ(cell.Type(), 13);
}

std::u16string Text(const CXValue& cell) {
    CXValue copy(cell);
    copy.code &= 0xFF;
    if (CXValue::ConvertTo(&copy, 18) >= 100) return u"<no text>";
    const char16_t* text = nullptr;
    CXValue::nGetString(&copy, &text);
    return text ? text : u"";
}

Form ReadForm(const CXValue& cell) {
    Form form(cabi::kNumericFormSize, 0xEE);
    EXPECT_EQ(cell.type->ReadData(&cell, form.data()), 0u);
    return form;
}

Form MakeForm(uint64_t low, uint64_t high, uint8_t decimals, uint8_t sign) {
    Form form(cabi::kNumericFormSize);
    for (int i = 0; i < 8; ++i) {
        form[i] = uint8_t(low >> (8 * i));
        form[8 + i] = uint8_t(high >> (8 * i));
    }
    form[16] = decimals;
    form[17] = sign;
    return form;
}

std::string Hex(const Form& form) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : form) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 15]);
    }
    return out;
}

TEST(VMObjectClass, TheComponentDescriptorSelectsIt) {
    EXPECT_EQ(ThisComponent().objectClass, ValueObjectClass::RAZORA_EXPECTED_OBJECT_CLASS);
}

TEST_F(VMObjectCell, CopiesHoldTheirOwnObjectAndDestroyReleasesIt) {
    {
        CXValue number;
        Numeric(number, u"-12.50");
        number.SetFlag400(true);
        EXPECT_EQ(vm::values::LiveValueObjects(), live_ + 1);
        CXValue copy(number);
        EXPECT_EQ(copy.code, 13 | values::kCarriedFlag);
        EXPECT_EQ(vm::values::LiveValueObjects(), live_ + 2);
        EXPECT_NE(*copy.As<void*>(), *number.As<void*>());
        EXPECT_EQ(Text(copy), u"-12.50");
        EXPECT_EQ(copy.type->IsNonNegative(&copy), 0u);
        CXValue::SetType8(&number, 3);
        EXPECT_EQ(vm::values::LiveValueObjects(), live_ + 1);
    }
    EXPECT_EQ(vm::values::LiveValueObjects(), live_);
}

TEST_F(VMObjectCell, ConvertsBothWaysAndRefusesWhatANumericCannotHold) {
    CXValue number;
    Numeric(number, u"123456789012345678901234567890.5");
    EXPECT_EQ(Text(number), u"123456789012345678901234567890.5");
    CXValue real(number);
    ASSERT_EQ(CXValue::ConvertTo(&real, 12), 0u);
    double value = 0;
    ASSERT_EQ(CXValue::nGetDouble(&real, &value), 0u);
    EXPECT_DOUBLE_EQ(value, 1.234567890123456789e29);

    CXValue huge, text;
    CXValue::SetType12(&huge, 1e300);
    CXValue::SetType18(&text, u"100000000000000000000000000000000000000");
    for (CXValue* cell : {&huge, &text}) {
        const uint16_t before = cell->code;
        EXPECT_GE(CXValue::ConvertTo(cell, 13), 100u);
        EXPECT_EQ(cell->code, before);
    }
}

TEST_F(VMObjectCell, DataFormOperations) {
    CXValue number;
    Numeric(number, u"-12.50");
    uint32_t size = 0;
    const void* address = nullptr;
    if (!kCompilerClass) {
        EXPECT_EQ(number.type->GetDataSize(&number, &size), 102u);
        EXPECT_EQ(number.type->GetDataAddress(&number, &address), 102u);
        Form form(cabi::kNumericFormSize);
        EXPECT_EQ(number.type->ReadData(&number, form.data()), 102u);
        return;
    }
    EXPECT_EQ(number.type->GetDataSize(&number, &size), 0u);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(number.type->GetBareDataSize(&number, &size), 0u);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(number.type->GetDataAddress(&number, &address), 105u);
    EXPECT_EQ(ReadForm(number), MakeForm(1250, 0, 2, 1));
    // The native form stays the object reference.
    EXPECT_EQ(number.type->GetNativeSize(&number, &size), 0u);
    EXPECT_EQ(size, sizeof(void*));
}

TEST_F(VMObjectCell, SetFromFormKeepsTheExactDigitsAndRefusesBadForms) {
    if (!kCompilerClass) GTEST_SKIP() << "the frame's class has no data form";
    struct Case {
        Form form;
        const char16_t* text;
    };
    // 10^38 - 1 is 0x4B3B4CA85A86C47A098A223FFFFFFFFF.
    const Case cases[] = {
        {MakeForm(0, 0, 0, 0), u"0"},
        {MakeForm(5, 0, 3, 1), u"-0.005"},
        {MakeForm(0x098A223FFFFFFFFF, 0x4B3B4CA85A86C47A, 0, 0), u"99999999999999999999999999999999999999"},
        {MakeForm(1, 0, 38, 0), u"0.00000000000000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        CXValue number;
        Numeric(number, u"7");
        EXPECT_EQ(number.type->SetData(&number, c.form.data(), 18), 0u);
        EXPECT_EQ(Text(number), c.text);
        EXPECT_EQ(ReadForm(number), c.form);
    }
    const Form bad[] = {
        MakeForm(1, 0, 39, 0),                                   // decimals
        MakeForm(1, 0, 0, 2),                                    // sign
        MakeForm(0x098A224000000000, 0x4B3B4CA85A86C47A, 0, 0),  // 10^38
    };
    for (const Form& form : bad) {
        CXValue number;
        Numeric(number, u"7");
        EXPECT_EQ(number.type->SetData(&number, form.data(), 18), 105u);
        EXPECT_EQ(Text(number), u"7");
    }
}

// A cell made while no object service is bound holds no object: its data
// form is refused, never read from a null object.
TEST_F(VMObjectCell, ACellWithoutAnObjectRefusesItsDataForm) {
    frame::SetVMQueryProxy(nullptr);
    CXValue number;
    CXValue::SetType(&number, 13, 0);
    ASSERT_EQ(*number.As<void*>(), nullptr);
    Form form(cabi::kNumericFormSize);
    EXPECT_EQ(number.type->ReadData(&number, form.data()), 102u);
    if (kCompilerClass) {
        EXPECT_EQ(number.type->SetData(&number, form.data(), 18), 102u);
    }
}

TEST_F(VMObjectCell, ComparesAndCalculatesThroughTheVM) {
    if (!RAZORA_CALC_BINDING) GTEST_SKIP() << "no calculation binding in this component";
    CXValue small, large, same;
    Numeric(small, u"2.5");
    Numeric(large, u"10");
    Numeric(same, u"2.50");
    int32_t out = -1;
    EXPECT_EQ(nValueCompare2(&small, &same, &out), 0u);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(nValueCompare3(&large, &small, &out), 0u);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(nValueCompare4(&large, &small, &out), 0u);
    EXPECT_EQ(out, 0);
    // A result cell that held a numeric releases its object.
    CXValue result;
    Numeric(result, u"1");
    const int64_t before = vm::values::LiveValueObjects();
    CXValue one(1), two(2);
    ASSERT_LT(nValueCalcBinary1(&one, &two, &result), 100u);
    EXPECT_EQ(result.Type(), 8);
    EXPECT_EQ(vm::values::LiveValueObjects(), before - 1);
}

// Without the calculation export nothing is bound: numerics are neither
// compared nor calculated, and the cells stay as they were.
TEST_F(VMObjectCell, WithoutACalculationBindingNumericsAnswerNotBound) {
    if (RAZORA_CALC_BINDING) GTEST_SKIP() << "this component binds its calculations";
    CXValue small, large;
    Numeric(small, u"2.5");
    Numeric(large, u"10");
    int32_t out = -1;
    EXPECT_EQ(nValueCompare2(&small, &large, &out), 150u);
    EXPECT_EQ(out, -1);
    CXValue result;
    EXPECT_EQ(nValueCalcBinary1(&small, &large, &result), 150u);
    EXPECT_EQ(Text(small), u"2.5");
}

// The forms of decimal texts and of reals, judged by Python's decimal.
TEST_F(VMObjectCell, FormsAgreeWithPythonDecimal) {
    if (!kCompilerClass) GTEST_SKIP() << "the frame's class has no data form";
    std::vector<std::u16string> texts = {u"0", u"-0", u"1.50", u"-0.001", u"0012.340",
                                         u"12345678901234567890123456789012345678"};
    std::mt19937_64 random(13);
    for (int i = 0; i < 200; ++i) {
        std::string digits = std::to_string(random() % 1000000000000000000ull);
        const size_t point = random() % (digits.size() + 1);
        std::string text = (random() & 1 ? "-" : "") + digits.substr(0, point);
        if (point == 0) text += "0";
        if (point < digits.size()) text += "." + digits.substr(point);
        texts.emplace_back(text.begin(), text.end());
    }
    std::ostringstream input;
    for (const std::u16string& text : texts) {
        CXValue number;
        Numeric(number, text.c_str());
        input << "t " << std::string(text.begin(), text.end()) << " " << Hex(ReadForm(number)) << "\n";
    }
    for (double real : {0.1, -2.5, 1e-30, 123456.789, 9.999e37, -1e22, 3.0e-38}) {
        CXValue number;
        CXValue::SetType12(&number, real);
        ASSERT_EQ(CXValue::ConvertTo(&number, 13), 0u);
        char text[64];
        std::snprintf(text, sizeof(text), "%.17g", real);
        input << "r " << text << " " << Hex(ReadForm(number)) << "\n";
    }
    const std::string judge = R"(
import sys
from decimal import Decimal
bad = 0
for line in sys.stdin:
    kind, text, form = line.split()
    form = bytes.fromhex(form)
    magnitude = int.from_bytes(form[:16], 'little')
    got = Decimal((form[17], tuple(int(d) for d in str(magnitude)), -form[16]))
    if kind == 't':
        want = Decimal(text)
        ok = got == want and got.as_tuple().exponent == want.as_tuple().exponent and \
             got.is_signed() == want.is_signed()
    else:
        ok = got == Decimal(repr(float(text)))
    ok = ok and form[17] in (0, 1) and form[16] <= 38 and magnitude < 10**38
    if not ok:
        bad += 1
        print('wrong form', line.strip(), got)
print('bad', bad)
)";
    EXPECT_EQ(RunPythonJudge(judge, input.str()), "bad 0\n");
}

}  // namespace
