// The chart component's entry compiled into this test (attach ran before
// main): InfoComposante, the managers of pQueryProxy 60, their answers and
// host binding, and the chart's revisions of the value services.
#include <gtest/gtest.h>

#include <string>

#include "abi/component_proxy.h"
#include "chart/component/chart_manager.h"
#include "chart/component/chart_tables.h"
#include "frame/component/module_state.h"
#include "platform/system/modules.h"
#include "tests/frame/component/fake_vm_host.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

extern "C" {
uintptr_t InfoComposante(uint32_t code, uintptr_t arg);
void* pQueryProxy(uint32_t id);
uint32_t bInitQNConvFromVM(void* vmModule, int32_t version, int32_t subversion, uintptr_t word);
}

namespace {

// Reads up to the terminating zero, so the answer must be a non-null pointer to UTF-16 text.
std::u16string Text(uintptr_t pointer) { return reinterpret_cast<const char16_t*>(pointer); }

// Codes 22, 24 and 28 give the lengths of the tables whose addresses codes 21, 23 and 27 return,
// so each pair must change together. Codes without an answer, such as 99, give 0, while code 4
// gives a real pointer even when its text is empty.
TEST(ChartComponent, InfoComposanteAnswers) {
    const struct {
        uint32_t code;
        uintptr_t expected;
    } numbers[] = {{0, 2},  {1, 6},  {2, 76}, {3, 1},  {14, 3}, {22, 64},
                   {24, 83}, {25, 0}, {28, 8}, {5, 0},  {26, 0}, {99, 0}};
    for (const auto& n : numbers) EXPECT_EQ(InfoComposante(n.code, 0), n.expected) << n.code;
    EXPECT_EQ(InfoComposante(21, 0), reinterpret_cast<uintptr_t>(chart::kScriptFunctions));
    EXPECT_EQ(InfoComposante(23, 0), reinterpret_cast<uintptr_t>(chart::kConstantTable.records));
    EXPECT_EQ(InfoComposante(27, 0), reinterpret_cast<uintptr_t>(chart::kProperties));
    EXPECT_EQ(Text(InfoComposante(4, 0)), u"");
    EXPECT_EQ(Text(InfoComposante(4, 1)), u"");
}

// The matrix is 8 rows of 3 bytes, stored row by row, and only the middle column is set. Row 2 is
// read at index 2 * 3 + 1 = 7 and holds 0x0C; row 5 is read at index 16 and holds 0x04.
TEST(ChartComponent, PropertyMatrixByElementKind) {
    const auto* matrix = reinterpret_cast<const uint8_t*>(InfoComposante(13, 0));
    ASSERT_NE(matrix, nullptr);
    for (uint32_t row = 0; row < 8; ++row)
        for (uint32_t kind = 0; kind < 3; ++kind)
            EXPECT_EQ(matrix[row * 3 + kind], kind == 1 ? (row < 4 ? 0x0C : 0x04) : 0) << row << "," << kind;
}

// An identifier packs the function's index in its low 16 bits, the component number in the next 8
// and the count of syntaxes in the top 8. A function at index 63 with two syntaxes has 0x0206003F.
// Inserting a function therefore shifts the identifiers of those after it.
TEST(ChartComponent, FunctionIdentifiersAndTheRealConstant) {
    uint32_t handlers = 0;
    for (uint32_t i = 0; i < chart::kScriptFunctionCount; ++i) {
        const cabi::ScriptFunctionRecord& f = chart::kScriptFunctions[i];
        EXPECT_EQ(f.id & 0xFFFF, i);
        EXPECT_EQ((f.id >> 16) & 0xFF, 6u);
        EXPECT_GE(f.id >> 24, 1u);
        // The top byte bounds the walk over the syntaxes; a null handler marks one that is listed
        // but cannot be called here.
        for (uint32_t s = 0; s < f.id >> 24; ++s) handlers += f.syntaxes[s].handler != nullptr;
    }
    // The functions point into one shared array of syntaxes, which is what makes this subtraction
    // meaningful: the last entry lies 91 places after the first.
    EXPECT_EQ(&chart::kScriptFunctions[63].syntaxes[1] - &chart::kScriptFunctions[0].syntaxes[0], 91)
        << "92 syntaxes in a row";
    EXPECT_EQ(handlers, 75u) << "92 syntaxes: 17 not on this platform";
    const cabi::ConstantRecord& notFound = chart::kConstantTable.records[57];
    EXPECT_STREQ(notFound.english, "grValueNotFound");
    EXPECT_EQ(notFound.kind, 0xC06u);
    EXPECT_EQ(cabi::RealConstant(notFound), -2000000.0);
}

// An identifier the component does not serve gives null. Each manager keeps one host object of its
// own, which points back to it, so state bound through one manager does not appear in the other.
TEST(ChartComponent, EachQueryMakesAnIndependentManager) {
    EXPECT_EQ(pQueryProxy(41), nullptr);
    auto* first = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    auto* second = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    auto* manager = static_cast<chart::ChartManager*>(first);
    EXPECT_EQ(&manager->Host(), &manager->Host());
    EXPECT_NE(&manager->Host(), &static_cast<chart::ChartManager*>(second)->Host());
    EXPECT_EQ(manager->Host().Manager(), manager);
    first->Destroy();
    second->Destroy();
}

TEST(ChartComponent, ManagerAnswersAndTitles) {
    auto* manager = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetComponentNumber(), 6u);
    EXPECT_EQ(manager->GetObjectLevel(), 2u);
    EXPECT_EQ(manager->GetInfoNumber(), 6u);
    EXPECT_EQ(manager->GetInfoCode2(), 76u);
    EXPECT_EQ(manager->GetInfoCode3(), 1u);
    // Language 7 has no title of its own and gets the English one.
    const struct {
        uint32_t language;
        const char16_t* title;
    } titles[] = {{0, u"Gestion des graphes"}, {1, u"Chart management"}, {7, u"Chart management"}};
    for (const auto& t : titles) {
        manager->SetLanguage(t.language, nullptr);
        char16_t title[64] = {};
        // The buffer starts with an "x" so that an empty result proves a terminator was written.
        char16_t extra[8] = {u'x'};
        manager->CopyTitleText(title, 64);
        manager->CopyExtraText(extra, 8);
        EXPECT_EQ(std::u16string(title), t.title) << t.language;
        EXPECT_EQ(std::u16string(extra), u"");
        EXPECT_EQ(std::u16string(manager->GetExtraText()), u"");
    }
    manager->SetLanguage(0, nullptr);
    manager->Destroy();
}

// Start passes on the host's verdict. Acceptance clears the flag and stores the link and the
// module; a refusal leaves the flag at 1 and both pointers null, though the declaration was made
// in either case.
TEST(ChartComponent, HostBindsOnceDarEridIsDeclared) {
    for (uint32_t accept : {0u, 1u}) {
        auto* manager = static_cast<chart::ChartManager*>(static_cast<cabi::ComponentProxy*>(pQueryProxy(60)));
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->Host().Flag(), 1u);
        EXPECT_NE(manager->Host().GradientFill(), nullptr) << "coredll.DLL offers GradientFill";
        FakeVMHost host;
        host.accept = accept;
        manager->SetVMHost(&host);
        EXPECT_EQ(manager->Start(), accept);
        EXPECT_EQ(host.declared, u"DarErid/9");
        EXPECT_EQ(host.declaredComponent, 6u);
        EXPECT_EQ(manager->Host().Flag(), accept ? 0u : 1u);
        EXPECT_EQ(manager->Host().Link(), accept ? &host : nullptr);
        EXPECT_EQ(manager->Host().Module(), accept ? frame::ComponentModule() : nullptr);
        // The manager goes before the loop body ends, since an accepted one still holds a pointer
        // to the host on the stack.
        manager->Destroy();
    }
}

// The bindings are shared by the whole process, so they are reset on entry, to make the null
// checks meaningful, and again at the end for the tests that follow.
TEST(ChartComponent, ConversionBindingAsksForNoObjectService) {
    values::ResetBindings();
    frame::SetVMQueryProxy(nullptr);
    // Version 2.3 is tried before 2.2, while nothing is bound yet, so the null pointers show that
    // a refusal stores nothing.
    EXPECT_EQ(bInitQNConvFromVM(vm::ThisModule(), 2, 3, 0), 0u);
    EXPECT_EQ(values::Conversions().convert, nullptr) << "refused: nothing bound";
    EXPECT_EQ(values::Conversions().vmModule, nullptr);
    EXPECT_EQ(bInitQNConvFromVM(vm::ThisModule(), 2, 2, 0), 1u);
    EXPECT_NE(values::Conversions().convert, nullptr);
    // The expectation is read from the VM module itself, so the test holds whether or not that
    // entry is exported.
    const bool offered = GetProcAddress(static_cast<HMODULE>(vm::ThisModule()), "nConversionDepassementEx");
    EXPECT_EQ(values::Conversions().convertEx != nullptr, offered) << "the Ex entry when the VM offers it";
    EXPECT_EQ(frame::VMQueryProxy(), nullptr) << "no proxy 102";

    CXValue cell;
    CXValue::SetType8(&cell, 12);
    // Converting a cell to the type it already has succeeds with 0 and keeps the type.
    EXPECT_EQ(CXValue::ConvertTo(&cell, 12), 0u);
    EXPECT_EQ(cell.Type(), 12);
    CXValue::SetType(&cell, 13, 0);
    EXPECT_EQ(cell.code, 0u) << "type 13 has no descriptor: the cell is empty";
    // Converting to type 13 empties the cell as well: its type goes from 5 to 0 instead of staying
    // at 5.
    CXValue::SetType8(&cell, 5);
    CXValue::ConvertTo(&cell, 13);
    EXPECT_EQ(cell.Type(), 0);
    values::ResetBindings();
}

}  // namespace
