#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/calls/call_check.h"
#include "compiler/codegen/code_block.h"
#include "compiler/context/context_slots.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/resolve/resolve_identifier.h"
#include "tests/compiler/codegen/code_hex.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/resolve/resolve_fixture.h"

using namespace compiler;
using compiler::doubles::FoldFixture;
using compiler::doubles::Hex;
using compiler::doubles::Routine;

namespace {

// Each caller's word, in both forms and in both kinds of context, tells its
// caller back: the kind words by their top nibble (bit 30 for the calls by
// name), 27's mode byte beside the other forms of 27.
TEST(CallWordTest, EveryWordDecodesBackToItsCaller) {
    const struct {
        CallWord word;
        uint32_t off, on;
    } rows[] = {
        {CallWord::CallMode, 0, 1},
        {CallWord::NamedCallKind, 0x40000001, 0x50000001},
        {CallWord::FirstCallKind, 0x00000001, 0x10000001},
        {CallWord::SecondCallKind, 0x20000001, 0x30000001},
        {CallWord::ThirdCallKind, 0xC0000001, 0xD0000001},
        {CallWord::Mode27, 4, 5},
    };
    for (const auto& row : rows) {
        const uint32_t slot = CallWordSlot(row.word);
        EXPECT_GE(slot, 16u);
        EXPECT_LE(slot, 22u);
        EXPECT_EQ(AttributeWord(slot, false, -1), row.off) << slot;
        EXPECT_EQ(AttributeWord(slot, true, -1), row.on) << slot;
    }
    std::vector<uint32_t> nibbles;
    for (CallWord word : {CallWord::NamedCallKind, CallWord::FirstCallKind, CallWord::SecondCallKind,
                          CallWord::ThirdCallKind}) {
        for (bool flag : {false, true}) {
            const uint32_t kind = AttributeWord(CallWordSlot(word), flag, -1);
            const bool byName = word == CallWord::NamedCallKind || word == CallWord::ThirdCallKind;
            EXPECT_EQ((kind & kCallByName) != 0, byName);
            nibbles.push_back(kind >> 28);
        }
    }
    std::sort(nibbles.begin(), nibbles.end());
    EXPECT_EQ(std::unique(nibbles.begin(), nibbles.end()), nibbles.end());
    // 0 and 1 create an Automation object, 2 makes one, 6 to 9 read, store and index.
    for (int32_t mode : {-1, 0, 1, 2, 3})
        for (bool flag : {false, true}) {
            const uint32_t byte = AttributeWord(CallWordSlot(CallWord::Mode27), flag, mode);
            for (uint32_t taken : {0u, 1u, 2u, 6u, 7u, 8u, 9u}) EXPECT_NE(byte, taken);
        }
}

struct CheckRun {
    explicit CheckRun(const char* text, Routine& routine) : fixture(text, 1) {
        fixture.context->Declared().Declare(u"P", 15, &routine);
        path = ResolveIdentifier(*fixture.context, compiler::doubles::PathNode(fixture), ResolveOptions{});
    }
    ~CheckRun() {
        if (path) path->Release();
    }
    int32_t Check(const ProcedurePrototype& prototype) {
        CallCheck check(&prototype, static_cast<AstNode*>(path->Current()->auxiliary), &error, nullptr, u"P");
        return CheckCallArguments(*fixture.context, check);
    }
    std::u16string Text() const { return error ? std::u16string(error->GetName()) : std::u16string(); }

    FoldFixture fixture;
    AccessPath* path = nullptr;
    cabi::IProgramElement* error = nullptr;
};

// The arguments against the prototype: too few (814), too many (815), '*'
// without a default (810); 0x10000 takes any list.
TEST(CallCheckTest, ArgumentsAgainstThePrototype) {
    const struct {
        const char* text;
        uint32_t attributes;
        uint32_t defaultFlags;
        int32_t fits;
        const char16_t* message;
    } rows[] = {
        {"P(1, 2)", 0, 0, 1, u""},
        {"P(1)", 0, 0, 0, u"Le traitement 'P' attend au moins 2 paramètres et vous n'en passez que 1."},
        {"P(1, 2, 3, 4)", 0, 0, 0, u"Le traitement 'P' attend au plus 3 paramètres et vous en passez 4."},
        {"P(1, 2, 3, 4)", kParametersNotChecked, 0, 1, u""},
        {"P(1, *)", 0, 0, 0, u"* ne peut être utilisé que pour un paramètre possédant une valeur par défaut."},
        {"P(1, *)", 0, kParameterHasDefault, 1, u""},
    };
    for (const auto& row : rows) {
        Routine routine(2, {{8, 0}, {8, row.defaultFlags}, {8, 0}});
        routine.prototype.attributes = row.attributes;
        CheckRun run(row.text, routine);
        ASSERT_NE(run.path, nullptr) << row.text;
        // A run-time compile leaves the call to the run time: the step is 16, unchecked.
        EXPECT_EQ(run.path->Current()->kind, 16) << row.text;
        EXPECT_EQ(run.Check(routine.prototype), row.fits) << row.text;
        EXPECT_EQ(run.Text(), row.message) << row.text;
    }
}

// An unchecked call's arguments are folded once, as it is resolved: its
// emission reports an argument's error no second time, and still emits the
// constant the fold computed.
TEST(CallCheckTest, AnUncheckedCallFoldsItsArgumentsOnce) {
    Routine routine(1, {{8, 0}});
    CheckRun run("P(1 + \"a\", 2 + 3)", routine);
    ASSERT_NE(run.path, nullptr);
    ASSERT_EQ(run.fixture.Codes(), std::vector<uint32_t>({502}));
    const uint32_t from = run.fixture.code->Used();
    EmitMemberAccess(*run.fixture.context, *run.path, 0);
    EXPECT_EQ(run.fixture.Codes(), std::vector<uint32_t>({502}));
    EXPECT_NE(Hex(*run.fixture.code, from).find("A3 05 00 00 00"), std::string::npos);
}

}  // namespace
