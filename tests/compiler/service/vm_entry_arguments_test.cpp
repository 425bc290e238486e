// What the compiler's value binding passes to the VM's entry points. This
// program stands for a VM that offers the optional entries: the conversion
// and arithmetic entries record the words they receive, the others are
// only bound and take nothing here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/component/component_descriptor.h"
#include "platform/system/modules.h"
#include "values/value.h"
#include "values/value_calc.h"
#include "values/vm_binding.h"

namespace {

struct Call {
    std::string entry;
    std::vector<uint32_t> words;  // every argument but the pointers, in order

    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument lookup and prints a mismatch as, for example, "nAddition 8 4
// 0" instead of raw bytes.
void PrintTo(const Call& call, std::ostream* out) {
    *out << call.entry;
    for (uint32_t word : call.words) *out << ' ' << word;
}

std::vector<Call> gCalls;

// Two distinct values show which kind of entry filled a cell. The converted one also differs from
// the 3 put into the source cell, so an untouched payload is noticed.
constexpr int32_t kConverted = 7;
constexpr int32_t kCalculated = 5;

// Shared body of the recording entries: it logs the call, writes four bytes to `out`, which must
// have room for them, and answers 0, the value the test requires of each operation.
uint32_t Answer(const char* entry, std::vector<uint32_t> words, void* out, int32_t value) {
    gCalls.push_back({entry, std::move(words)});
    std::memcpy(out, &value, sizeof value);
    return 0;
}

}  // namespace

// C linkage keeps the names unmangled and default visibility exports them, both needed for a
// lookup by name through the program's own module handle.
#define VM_ENTRY extern "C" __attribute__((visibility("default")))

VM_ENTRY uint32_t nConversionDepassement(const void*, uint32_t sourceType, void* buffer, uint32_t wanted) {
    return Answer("nConversionDepassement", {sourceType, wanted}, buffer, kConverted);
}
VM_ENTRY uint32_t nConversionDepassementEx(const void*, uint32_t sourceType, void* buffer, uint32_t wanted,
                                           uint32_t extra) {
    return Answer("nConversionDepassementEx", {sourceType, wanted, extra}, buffer, kConverted);
}
VM_ENTRY void FinConversion(void*, uint32_t) {}
VM_ENTRY void* pQueryProxy(uint32_t) { return nullptr; }

// The macro turns the entry's name into the logged string, so the two cannot drift apart. Each
// entry also reports result type 8 without the null flag.
#define VM_BINARY(name)                                                                                      \
    VM_ENTRY uint32_t name(const void*, uint32_t lt, const void*, uint32_t rt, void* result, uint32_t* type, \
                           uint32_t spare) {                                                                 \
        *type = 8;                                                                                           \
        return Answer(#name, {lt, rt, spare}, result, kCalculated);                                          \
    }
VM_BINARY(nAddition)
VM_BINARY(nSoustraction)

VM_ENTRY uint32_t nAdditionEx(const void*, uint32_t lt, const void*, uint32_t rt, void* result, uint32_t* type,
                              uint32_t spare, uint32_t extra1, uint32_t extra2) {
    *type = 8;
    // The two further words follow the spare one, so this entry logs five words where nAddition
    // logs three.
    return Answer("nAdditionEx", {lt, rt, spare, extra1, extra2}, result, kCalculated);
}

// Only the address of these entries matters, so they take no arguments and log nothing.
#define VM_BOUND_ONLY(name) \
    VM_ENTRY void name() {}
VM_BOUND_ONLY(bIsBoolean) VM_BOUND_ONLY(bNegatif) VM_BOUND_ONLY(bIsString) VM_BOUND_ONLY(bCanCompare)
VM_BOUND_ONLY(wAjoute) VM_BOUND_ONLY(wSoustrait) VM_BOUND_ONLY(wMultiplie) VM_BOUND_ONLY(wDivise)
VM_BOUND_ONLY(wModulo) VM_BOUND_ONLY(nComparaison) VM_BOUND_ONLY(nEgalite) VM_BOUND_ONLY(nSuperieur)
VM_BOUND_ONLY(nInferieur) VM_BOUND_ONLY(nPresqueEgal) VM_BOUND_ONLY(nSoupleEgal) VM_BOUND_ONLY(nCommencePar)
VM_BOUND_ONLY(nETLogique) VM_BOUND_ONLY(nOULogique) VM_BOUND_ONLY(nNONLogique) VM_BOUND_ONLY(nNegation)
VM_BOUND_ONLY(nMultiplication) VM_BOUND_ONLY(nDivision) VM_BOUND_ONLY(nModulo)

namespace {

// Reads the payload bytes directly, whatever the type code or null flag, so that checking a cell
// adds no call to the log.
int32_t Int32Payload(const CXValue& cell) {
    int32_t value = 0;
    std::memcpy(&value, cell.payload, sizeof value);
    return value;
}

struct VariantCase {
    const char* name;
    values::BindingVariant variant;
    Call addition;
    Call conversion;
};

// The left operand is a null integer (0x108), the right one an unsigned
// integer (4): the VM sees the low bytes of their codes.
TEST(VMEntryArguments, ExEntriesTakeTheirFurtherWordsAndThePlainOnesNone) {
    // Code 0x108 reaches the VM as 0x108 & 0xFF = 8. The optional addition gets two extra zeros,
    // and the optional conversion from 4 to 8 gets an extra 1.
    const VariantCase cases[] = {
        {"optional", values::BindingVariant::WithOptional, {"nAdditionEx", {8, 4, 0, 0, 0}},
         {"nConversionDepassementEx", {4, 8, 1}}},
        {"plain", values::BindingVariant::Plain, {"nAddition", {8, 4, 0}}, {"nConversionDepassement", {4, 8}}},
    };
    ASSERT_TRUE(ThisComponent().optionalVMEntries) << "the compiler binds the optional entries";
    void* vm = GetModuleHandleW(nullptr);
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing both the bindings and the log keeps the plain case from inheriting Ex pointers
        // or calls from the optional one.
        values::ResetBindings();
        gCalls.clear();
        ASSERT_EQ(values::bInitQNConvFromVM(vm, 2, 2, c.variant), 1u);
        ASSERT_EQ(values::bInitQNCalcFromVM(vm, 2, 2, c.variant), 1u);
        CXValue left, right, result;
        CXValue::SetType8(&left, 2);
        left.SetNullFlag(true);
        CXValue::SetType4(&right, 3);
        ASSERT_EQ(nValueCalcBinary1(&left, &right, &result), 0u);
        // The VM reported plain type 8, so the 0x100 bit comes from the compiler's side, which
        // carries the left operand's null flag into the result. The payload is still the VM's 5.
        EXPECT_EQ(result.code, 0x108);
        EXPECT_EQ(Int32Payload(result), kCalculated);
        ASSERT_EQ(nValueCalcBinary2(&left, &right, &result), 0u);
        // The conversion changes `right` in place from type 4 to 8, so it comes after both
        // calculations; earlier, they would have logged 8 as the right type.
        ASSERT_EQ(CXValue::ConvertTo(&right, 8), 0u);
        EXPECT_EQ(right.code, 8);
        EXPECT_EQ(Int32Payload(right), kConverted);
        // The subtraction is the same in both cases, as this VM offers no Ex form of it. Comparing
        // the whole list also proves that binding itself called no recording entry.
        const std::vector<Call> expected = {c.addition, {"nSoustraction", {8, 4, 0}}, c.conversion};
        EXPECT_EQ(gCalls, expected);
    }
    values::ResetBindings();
}

}  // namespace
