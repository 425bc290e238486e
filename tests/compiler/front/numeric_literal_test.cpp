// Numeric literals become numeric values (13) through the VM's numeric
// service, bound from the real VM stand-in; Python's Decimal judges that the
// VM keeps their exact digits and that their number is the nearest real.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "compiler/front/token_codes.h"
#include "frame/component/module_state.h"
#include "platform/system/modules.h"
#include "scanner_fixture.h"
#include "tests/support/python_judge.h"
#include "values/vm_binding.h"

namespace {

using namespace compiler;
using namespace scanner_test;

constexpr uint32_t kNumericType = 13;

class NumericLiterals : public ::testing::Test {
protected:
    // Old bindings are cleared before the new ones are taken from the loaded module, so nothing
    // from an earlier test is used.
    void SetUp() override {
        vm_ = LoadLibraryW(u"RazoraVM.DLL");
        ASSERT_NE(vm_, nullptr);
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm_, 2, 2), 1u);
    }
    // Bindings and proxy go before the library is freed, so that none of them can lead into an
    // unloaded module.
    void TearDown() override {
        values::ResetBindings();
        frame::SetVMQueryProxy(nullptr);
        FreeLibrary(vm_);
    }
    // The value of the first numeric literal of the text, or null.
    CountedValue* ValueOf(const std::string& text) {
        // Every call opens a new source on the same session. Null comes back both when the text
        // has no numeric literal, which also records a failure, and when the literal was scanned
        // but got no value.
        const std::u16string wide = Widen(text);
        session_.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
        for (int32_t code = session_.NextToken(); code != token::kEnd; code = session_.NextToken())
            if (code == token::kNumeric) return session_.NumericValue();
        ADD_FAILURE() << "no numeric literal in " << text;
        return nullptr;
    }
    // The VM's conversion of the value to a text (18) and to a real (12).
    static std::string Converted(const CXValue& value) {
        // The same buffer receives first a pointer to the text and then a double, hence the
        // alignment of 8.
        alignas(8) unsigned char buffer[24] = {};
        if (values::Convert(value.payload, value.Type(), buffer, 18) != 0) return "?";
        const char16_t* wide = nullptr;
        std::memcpy(&wide, buffer, sizeof wide);
        std::string text;
        // The text is copied out before FinishConversion is called on the buffer that points to
        // it. Narrowing each character is enough for digits, sign and point.
        for (const char16_t* c = wide; c && *c; ++c) text.push_back(static_cast<char>(*c));
        values::FinishConversion(buffer, 18);
        double real = 0;
        if (values::Convert(value.payload, value.Type(), buffer, 12) != 0) return "?";
        std::memcpy(&real, buffer, sizeof real);
        char number[40];
        // Seventeen significant digits are enough to read back exactly the same double.
        std::snprintf(number, sizeof number, "%.17g", real);
        return text + " " + number;
    }

    HMODULE vm_ = nullptr;
    KeywordTable keywords_;
    RecordingOwner owner_;
    // Declared last because it is given pointers to the two members above; it is therefore built
    // after them and destroyed before them.
    ScannerSession session_{&keywords_, &owner_};
};

TEST_F(NumericLiterals, ExactDigitsAgreeWithDecimal) {
    const char* const literals[] = {
        "0n0", "0n123", "0n007.50", "0n5.", "0n0.000", "0n12345678901234567890.123456789",
        "0n99999999999999999999999999999999999999", "0n3.14159265358979323846264338327950288",
    };
    std::string lines;
    for (const char* literal : literals) {
        SCOPED_TRACE(literal);
        CountedValue* value = ValueOf(std::string("x = ") + literal + "\n");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->value.Type(), kNumericType);
        // A copy of the cell keeps the digits too.
        const CXValue copy(value->value);
        // Skipping two characters drops the 0n prefix, which Decimal does not accept. A failed
        // conversion gives a lone question mark, so the judge's line has two fields instead of
        // three and its unpacking fails.
        lines += std::string(literal + 2) + " " + Converted(copy) + "\n";
        delete value;
    }
    // Comparing as_tuple checks the scale as well as the value: 007.50 must come back as 7.50,
    // since 7.5 has another exponent.
    const std::string bad = RunPythonJudge(R"(
import sys
from decimal import Decimal
for line in sys.stdin:
    given, text, real = line.split()
    d = Decimal(given)
    if Decimal(text).as_tuple() != d.as_tuple() or float(real) != float(d):
        print(line.strip())
print("checked")
)", lines);
    EXPECT_EQ(bad, "checked\n") << lines;
    EXPECT_TRUE(owner_.errors.empty());
}

TEST_F(NumericLiterals, MoreThan38DigitsGiveNoValue) {
    EXPECT_EQ(ValueOf("0n" + std::string(39, '9') + "\n"), nullptr);
    // The digits on both sides of the point make 40 here.
    EXPECT_EQ(ValueOf("0n1." + std::string(39, '1') + "\n"), nullptr);
}

TEST_F(NumericLiterals, NoValueWithoutTheNumericService) {
    // SetUp has already bound the service, so it is taken away again; the literal is still
    // recognised, but it has no value.
    frame::SetVMQueryProxy(nullptr);
    EXPECT_EQ(ValueOf("0n12\n"), nullptr);
}

}  // namespace
