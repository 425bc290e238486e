/*
 * Drives compile contexts through a fixture that supplies the services, registry, source and error
 * list, then reads back what they answered, recorded or reported. The fixture's number picks one
 * of four modes, and a small project context stands for the case without a mode. The tests follow
 * the state a context gathers while code is emitted: line records, blocks, declared names, the
 * debug stream. They also cover the order in which names are looked up. A test that changes the
 * services builds the context again afterwards. The last tests cover the finders over declared
 * names and a node's constant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/context/context_slots.h"
#include "compiler/context/runtime_type_names.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/types/type_description.h"
#include "tests/compiler/context/context_fixture.h"

using namespace compiler;
using compiler::doubles::ContextFixture;

namespace {

// A project context: the base answers of every slot.
class ProjectContext final : public CodeGenContext {
public:
    // The overrides give neutral answers, so what a test sees comes from the base class, apart
    // from the one type name known below.
    explicit ProjectContext(const ContextServices& services) : CodeGenContext(services) {}
    bool FindSubElement(const char16_t*, SubElementHit&) override { return false; }
    bool LookupName(const char16_t*, NameHit&) override { return false; }
    // Knows a single name, compared exactly, and leaves out untouched for others. The last
    // argument plays no part.
    bool TypeFromName(const char16_t* name, TypeDesc& out, bool) override {
        if (std::u16string(name) != u"Point") return false;
        out.SetPlain(0x124, 0);  // a structure with the marker bit
        return true;
    }
    int32_t CompileTypeUse(const AstNode*, const AstNode*, const SourceSpan*) override { return 0; }
    void DefineConstant(const AstNode*) override {}
    int32_t ResolveIntoPath(AccessPath&, const char16_t*, const SourceSpan*) override { return 0; }
    int32_t WatchOnlyName(AccessPath&, const AstNode*, uint32_t) override { return 0; }
};

// Passed where a mode from 0 to 3 would go, to ask for the project context's column.
constexpr int32_t kProject = -1;

// Slots 0 to 4 for the project context and the four modes; slots 16 to 22
// for a false and a true argument in each.
TEST(CompileContextTest, EverySlotAnswersByContextAndMode) {
    // modes[i] is the answer expected in mode i. Slot 2, for instance, answers 1 in modes 1 and 3
    // and 0 in the project and the other two.
    struct Row {
        uint32_t slot;
        uint32_t project;
        uint32_t modes[4];
    };
    const Row questions[] = {
        {0, 1, {1, 1, 1, 1}}, {1, 0, {1, 1, 1, 1}}, {2, 0, {0, 1, 0, 1}},
        {3, 0, {0, 0, 0, 1}}, {4, 1, {1, 0, 0, 0}},
    };
    for (const Row& row : questions) {
        // The project's answers are read straight from the slot table, the modes' answers through
        // a live context, so both ways in are covered.
        EXPECT_EQ(SlotAnswer(ContextQuestion(row.slot), kProject), row.project) << row.slot;
        for (int32_t mode = 0; mode < 4; ++mode) {
            ContextFixture fixture{uint32_t(mode)};
            EXPECT_EQ(fixture.context->Ask(ContextQuestion(row.slot)), row.modes[mode]) << row.slot << " " << mode;
        }
    }
    // off and on are the words for a false and a true argument. A forced slot gives the on word
    // for either argument once the mode is not 0.
    struct Word {
        uint32_t slot, off, on;
        bool forced;
    };
    const Word words[] = {
        {16, 0, 1, true},           {17, 0x40000001, 0x50000001, true}, {18, 0x00000001, 0x10000001, true},
        {19, 0x20000001, 0x30000001, true}, {20, 0xC0000001, 0xD0000001, false}, {21, 4, 5, true},
        {22, 10, 11, true},
    };
    for (const Word& word : words) {
        EXPECT_EQ(AttributeWord(word.slot, false, kProject), word.off) << word.slot;
        EXPECT_EQ(AttributeWord(word.slot, true, kProject), word.on) << word.slot;
        for (int32_t mode = 0; mode < 4; ++mode) {
            ContextFixture fixture{uint32_t(mode)};
            // Slot 17 in mode 2 gives 0x50000001 even for false, while slot 20, which is not
            // forced, keeps 0xC0000001. Mode 0 behaves like the project.
            const bool forced = mode != 0 && word.forced;
            EXPECT_EQ(fixture.context->Attribute(word.slot, false), forced ? word.on : word.off) << word.slot;
            EXPECT_EQ(fixture.context->Attribute(word.slot, true), word.on) << word.slot;
        }
    }
    // Every slot has its row, in order; 8, 11 and 24 to 27 do nothing.
    for (uint32_t slot = 0; slot < kContextSlotCount; ++slot) {
        // Rows are fetched by position, so a row out of place would answer for another slot.
        EXPECT_EQ(kContextSlots[slot].slot, slot);
        const bool nothing = slot == 8 || slot == 11 || slot >= 24;
        EXPECT_EQ(kContextSlots[slot].form == SlotForm::Nothing, nothing) << slot;
    }
}

// The base class asks the context's own TypeFromName, so the same name can be a structure in one
// context and not in another. The marker bit in the code must not keep Point from counting as one.
TEST(CompileContextTest, StructureTypeNamesInEachContext) {
    ContextFixture fixture(0);
    ProjectContext project(fixture.services);
    EXPECT_TRUE(project.IsStructureTypeName(u"Point"));
    EXPECT_FALSE(project.IsStructureTypeName(u"Ligne"));
    EXPECT_FALSE(fixture.context->IsStructureTypeName(u"Point"));
}

// Input for LinesOf. The line counts from 0, whereas the records it leads to count from 1.
struct Statement {
    uint16_t line;   // the span's line
    uint32_t bytes;  // code written before it
};

// Plays a code generator's calls in the order the line table needs: base, start, then bytes and a
// line note for each statement, then the end. The records are returned as a copy, so they outlast
// the context. A second call on the same fixture takes its base from the code already written.
std::vector<LineRecord> LinesOf(ContextFixture& fixture, const std::vector<Statement>& statements, uint32_t tail) {
    CodeGenContext& context = *fixture.context;
    EmitU32(*fixture.code, 0xAAAAAAAA);  // what precedes the code object
    // Taken after the four filler bytes. Were the base not subtracted, the first record would
    // stand at offset 4 instead of 0.
    context.SetCodeBase(fixture.code->Used());
    context.NoteCodeStart();
    for (const Statement& statement : statements) {
        // The bytes go in before the line is noted, so the offset recorded is where the statement
        // starts.
        for (uint32_t i = 0; i < statement.bytes; ++i) EmitU8(*fixture.code, 0);
        SourceSpan span;
        span.line = statement.line;
        context.NoteSourceLine(span);
    }
    // The tail stands for the code of the last statement and moves only the end record.
    for (uint32_t i = 0; i < tail; ++i) EmitU8(*fixture.code, 0);
    context.NoteCodeEnd();
    return context.Lines().Records();
}

TEST(CompileContextTest, LineTableHoldsOneRecordPerChangeOfLine) {
    struct Case {
        const char* name;
        std::vector<Statement> statements;
        std::vector<LineRecord> expected;
    };
    const Case cases[] = {
        {"one statement per line", {{0, 0}, {1, 3}, {2, 5}}, {{0, 0}, {1, 0}, {2, 3}, {3, 8}, {65535, 10}}},
        {"two statements on one line", {{0, 0}, {0, 4}, {1, 1}}, {{0, 0}, {1, 0}, {2, 5}, {65535, 7}}},
        {"no statement", {}, {{0, 0}, {65535, 2}}},
    };
    for (const Case& c : cases) {
        ContextFixture fixture(0);
        const std::vector<LineRecord> lines = LinesOf(fixture, c.statements, 2);
        ASSERT_EQ(lines.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].line, c.expected[i].line) << c.name << " " << i;
            EXPECT_EQ(lines[i].offset, c.expected[i].offset) << c.name << " " << i;
        }
    }
}

TEST(CompileContextTest, NoLineTableWithoutLineInformationOrInAnIncludedFile) {
    ContextFixture off(0);
    off.services.lineInformation = false;
    // Built again because the setting was changed after the fixture had made its own context.
    off.context = std::make_unique<DynamicCompileContext>(off.services, &off.source, 0, 0, &off.target);
    EXPECT_TRUE(LinesOf(off, {{0, 1}, {1, 1}}, 0).empty());

    ContextFixture included(0);
    included.reporter.PushIncludeContext(IncludeContext{});
    const std::vector<LineRecord> lines = LinesOf(included, {{0, 1}, {1, 1}}, 0);
    // While an include context is pushed, the two statements leave no record, and just the start
    // and the end are left.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, 0u);
    EXPECT_EQ(lines[1].line, kLineTableEnd);
}

TEST(CompileContextTest, WatchedLineSetsTheFlagWhenDebugging) {
    ContextFixture fixture(0);
    fixture.services.debugOutput = true;
    fixture.services.watchedLine = 3;
    fixture.context = std::make_unique<DynamicCompileContext>(fixture.services, &fixture.source, 0, 0, &fixture.target);
    // Called for its effect on the context; the records are not looked at.
    LinesOf(fixture, {{0, 0}, {1, 0}}, 0);
    EXPECT_FALSE(fixture.context->AtWatchedLine());
    // A new line clears the traversal-key hint; the same line keeps it.
    fixture.context->KeyHint() = TraversalKeyHint{true, 5, u"Client"};
    SourceSpan same;
    same.line = 1;
    fixture.context->NoteSourceLine(same);
    EXPECT_TRUE(fixture.context->KeyHint().active);
    LinesOf(fixture, {{2, 0}}, 0);
    EXPECT_TRUE(fixture.context->AtWatchedLine());
    EXPECT_FALSE(fixture.context->KeyHint().active);
    EXPECT_TRUE(fixture.context->KeyHint().fileName.empty());
    // The flag stays up until it is cleared by hand.
    fixture.context->ClearPendingFlag();
    EXPECT_FALSE(fixture.context->AtWatchedLine());
}

// Fills each kind of state first, so that the two resets can be told apart. Reset drops lines,
// blocks and declared names but keeps the named items; ResetAll drops those too and leaves the
// nesting depth at -1, the value from which the next block gets depth 0.
TEST(CompileContextTest, ResetClearsTheElementStateAndResetAllTheRest) {
    ContextFixture fixture(0);
    CodeGenContext& context = *fixture.context;
    LinesOf(fixture, {{4, 1}}, 0);
    context.Declared().Declare(u"Total", 8, nullptr);
    const uint32_t position[2] = {7, 9};
    // Of these three words, only the first is expected in the block pushed next.
    context.LabelWords() = {11, 12, 13};
    context.PushBlock(3, position, 5);
    ASSERT_EQ(context.Blocks().size(), 1u);
    EXPECT_EQ(context.Blocks()[0].depth, 0u);  // depth -1 + 1
    EXPECT_EQ(context.Blocks()[0].labels, std::vector<uint32_t>{11});
    EXPECT_EQ(context.Blocks()[0].position[1], 9u);
    context.NamedItems().push_back({u"Article", 4});
    context.Reset();
    EXPECT_TRUE(context.Lines().Records().empty());
    EXPECT_TRUE(context.Blocks().empty());
    EXPECT_EQ(context.Declared().Count(), 0u);
    EXPECT_EQ(context.NamedItems().size(), 1u);
    context.ResetAll(&fixture.target, 0);
    EXPECT_TRUE(context.NamedItems().empty());
    EXPECT_EQ(context.NestingDepth(), -1);
}

// Each entry is a four-byte tag, then a type byte if there is a first value, then the data. The
// integers take 4 + 1 + 4 + 4 = 13 bytes with one type byte for the pair, the real 4 + 1 + 8 = 13.
// Without values the tag stands alone, 4 bytes, and a text leaves its tag and type but no
// characters, 5 bytes.
TEST(CompileContextTest, DebugStreamHoldsTypedConstantsAndValues) {
    ContextFixture fixture(1);
    CodeGenContext& context = *fixture.context;
    CXValue first(7), second(-2);
    CXValue real;
    CXValue::SetType12(&real, 1.5);
    context.EmitTypedConstant(&first, &second, 0x11);
    context.EmitTypedConstant(&real, nullptr, 0x12);
    context.EmitTypedConstant(nullptr, nullptr, 0x13);
    CXValue text;
    CXValue::SetType18(&text, u"x");
    context.EmitTypedConstant(&text, nullptr, 0x14);
    CXMemoryStream& stream = context.DebugStream();
    // Writing left the position at the end, so the stream is rewound before it is read.
    stream.Seek(0, 0);
    EXPECT_EQ(stream.ReadUInt32(), 0x11u);
    EXPECT_EQ(stream.ReadByte(), 8);
    EXPECT_EQ(stream.ReadUInt32(), 7u);
    EXPECT_EQ(stream.ReadUInt32(), uint32_t(-2));
    EXPECT_EQ(stream.ReadUInt32(), 0x12u);
    EXPECT_EQ(stream.ReadByte(), 12);
    double read = 0;
    stream.Read(&read, sizeof read);
    EXPECT_EQ(read, 1.5);
    EXPECT_EQ(stream.ReadUInt32(), 0x13u);
    EXPECT_EQ(stream.ReadUInt32(), 0x14u);
    EXPECT_EQ(stream.ReadByte(), 18);
    // Nothing may remain unread, which catches bytes written beyond the expected layout.
    EXPECT_EQ(stream.GetLength(), stream.GetPosition());
}

// Case, accents and a plural ending are ignored, and French and English names lead to the same
// code. A code of 0 marks a name that must not be found: Fichiers is refused although File is
// known.
TEST(CompileContextTest, TypeNamesFoldedPluralAndEnglish) {
    struct Case {
        const char16_t* name;
        uint16_t code;
    };
    const Case cases[] = {
        {u"Connections", 70}, {u"connexions", 70}, {u"HEURES", 25}, {u"time", 25}, {u"Dates", 24},
        {u"dateheure", 26},   {u"DateTime", 26},   {u"Duree", 27},  {u"DURÉES", 27}, {u"Variants", 31},
        {u"donnees", 20},     {u"Data", 20},       {u"Descriptions", 52}, {u"File", 53}, {u"Item", 54},
        {u"Link", 55},        {u"Polices", 65},    {u"Buffers", 28}, {u"Fichiers", 0}, {u"Entier", 0},
    };
    for (const Case& c : cases) {
        ContextFixture fixture(1);
        TypeDesc type;
        // The row's code doubles as the expected answer, and a failed lookup must leave the fresh
        // type at 0.
        EXPECT_EQ(fixture.context->TypeFromName(c.name, type, false), c.code != 0);
        EXPECT_EQ(type.code, c.code);
    }
    EXPECT_EQ(kRuntimeTypeNameCount, 34u);
}

// Just enough of a description to have an address to compare; reading and writing move no bytes.
class FakeClass final : public TypeDescription {
public:
    uint64_t Size() const override { return 8; }
    bool Write(CXMemoryStream&, uint32_t) const override { return true; }
    bool Read(CXMemoryStream&, uint32_t, TypeReadFactory&) override { return true; }
};

TEST(CompileContextTest, ClassesOfTheRunningProgramWhenAllowed) {
    ContextFixture fixture(1);
    auto* described = new FakeClass;
    // The test keeps a reference of its own and gives it up only after the type has been reset, so
    // the object is there for the comparison.
    described->AddRef();
    fixture.source.classes[u"Client"] = described;
    TypeDesc type;
    // The class is present both times; the last argument alone decides whether the running
    // program's classes are considered.
    EXPECT_FALSE(fixture.context->TypeFromName(u"Client", type, false));
    ASSERT_TRUE(fixture.context->TypeFromName(u"Client", type, true));
    EXPECT_EQ(type.code, 37);
    EXPECT_EQ(type.Description(), static_cast<TypeDescription*>(described));
    type.Reset();
    described->Release();
}

TEST(CompileContextTest, DeclaredNamesAreFoundFolded) {
    ContextFixture fixture(0);
    int object = 0;
    ASSERT_TRUE(fixture.context->Declared().Declare(u"Total", 8, &object));
    DeclaredName found;
    ASSERT_TRUE(fixture.context->Declared().Find(u"total", found));
    EXPECT_EQ(found.kind, 8);
    EXPECT_EQ(found.object, &object);
    EXPECT_TRUE(fixture.context->Declared().Find(u"TOTAL", found));
    EXPECT_FALSE(fixture.context->Declared().Find(u"Totaux", found));
    // A name longer than the usual ones is folded as well.
    const std::u16string longName = u"\u00c9t" + std::u16string(100, u'A');
    ASSERT_TRUE(fixture.context->Declared().Declare(longName.c_str(), 9, &object));
    // 102 characters that differ from the declared name in case and in the accent of the first
    // letter.
    const std::u16string otherCase = u"et" + std::u16string(100, u'a');
    ASSERT_TRUE(fixture.context->Declared().Find(otherCase.c_str(), found));
    EXPECT_EQ(found.kind, 9);
}

// Entries stay in place over many blocks of names, and a reset leaves none behind.
TEST(CompileContextTest, DeclaredEntriesHoldAcrossBlocksAndGoAtReset) {
    ContextFixture fixture(0);
    DeclaredNames& names = fixture.context->Declared();
    // The last letter and digit alone identify n, so folding cannot merge two names, while the run
    // of x varies the length. For n = 30 this gives Localxx, then E for 30 % 26 = 4, then 1 for 30
    // / 26.
    auto nameOf = [](int n) {
        return u"Local" + std::u16string(size_t(n % 7), u'x') + char16_t(u'A' + n % 26) + char16_t(u'0' + n / 26);
    };
    constexpr int kNames = 200;
    for (int n = 0; n < kNames; ++n) {
        DeclaredName entry;
        entry.kind = 8;
        entry.slot = uint32_t(n);
        // A multiple of the slot, so an entry mixed up with another one shows.
        entry.target = uintptr_t(n) * 3;
        ASSERT_TRUE(names.Declare(nameOf(n).c_str(), entry));
    }
    DeclaredName found;
    // Looked up only once all the names are in, so an early entry damaged by later growth would be
    // noticed.
    for (int n = 0; n < kNames; ++n) {
        ASSERT_TRUE(names.Find(nameOf(n).c_str(), found)) << n;
        EXPECT_EQ(found.slot, uint32_t(n));
        EXPECT_EQ(found.target, uintptr_t(n) * 3);
    }
    fixture.context->Reset();
    EXPECT_FALSE(names.Find(nameOf(5).c_str(), found));
    ASSERT_TRUE(names.Declare(nameOf(5).c_str(), 121, nullptr));
    ASSERT_TRUE(names.Find(nameOf(5).c_str(), found));
    EXPECT_EQ(found.kind, 121);
    // Entry 5 held slot 5 before the reset. The short form of Declare sets no slot, so 0 shows
    // that nothing of the old entry came back.
    EXPECT_EQ(found.slot, 0u);
}

// The sources are added from the weakest to the strongest under one name, and each new one must
// hide those before it: the registry gives 93, a named item 108, a declared name its own kind.
TEST(CompileContextTest, NameLookupOrderDeclaredThenNamedItemsThenRegistry) {
    ContextFixture fixture(0);
    cabi::RegistryVariableEntry variable{"Canal", "Channel", 0x20005, 8, 0};
    cabi::RegistryRecord record{{&variable, nullptr}, 0};
    fixture.registry.known = u"Canal";
    fixture.registry.variable = &record;
    DynamicCompileContext& context = *fixture.context;
    NameHit hit;
    ASSERT_TRUE(context.LookupName(u"Canal", hit));
    EXPECT_EQ(hit.kind, 93);
    context.NamedItems().push_back({u"Canal", 77});
    ASSERT_TRUE(context.LookupName(u"Canal", hit));
    EXPECT_EQ(hit.kind, 108);
    EXPECT_EQ(hit.value, 77u);
    context.Declared().Declare(u"canal", 8, nullptr);
    ASSERT_TRUE(context.LookupName(u"Canal", hit));
    EXPECT_EQ(hit.kind, 8);
    // Declared as canal, but the hit carries the spelling that was asked for.
    EXPECT_EQ(hit.name, u"Canal");
    EXPECT_FALSE(context.LookupName(u"Autre", hit));
}

// The constant is found while it is alone. Once a variable of the same name is known it wins,
// although the constant is still there.
TEST(CompileContextTest, TypedLookupTriesFunctionVariableThenConstant) {
    ContextFixture fixture(0);
    cabi::RegistryVariableEntry variable{"Nom", "Name", 0x20005, 8, 0};
    cabi::RegistryRecord variableRecord{{&variable, nullptr}, 0};
    cabi::RegistryConstantEntry constant{"Nom", "Name", 0, 3, 0, 8, 0, nullptr};
    cabi::RegistryRecord constantRecord{{&constant, nullptr}, 0};
    fixture.registry.known = u"Nom";
    fixture.registry.constant = &constantRecord;
    SubElementHit hit;
    ASSERT_TRUE(fixture.context->FindSubElement(u"Nom", hit));
    EXPECT_EQ(hit.kind, 2);
    fixture.registry.variable = &variableRecord;
    ASSERT_TRUE(fixture.context->FindSubElement(u"Nom", hit));
    EXPECT_EQ(hit.kind, 93);
    // The hit refers to the whole record, not to the entry inside it.
    EXPECT_EQ(hit.record, reinterpret_cast<uintptr_t>(&variableRecord));
}

// Modes 1 and 3 accept the name, modes 0 and 2 leave the path empty and answer 0. Form 0 adds a
// step 70 without a name and then a step 51 with it. Form 2 adds a single step 52, yet the answer
// is still 51.
TEST(CompileContextTest, WatchOnlyNamesOnlyInAWatch) {
    struct Case {
        uint32_t mode, form;
        int32_t result;
        std::vector<int32_t> kinds;
    };
    const Case cases[] = {
        {1, 0, 51, {70, 51}}, {3, 0, 51, {70, 51}}, {1, 2, 51, {52}}, {0, 0, 0, {}}, {2, 1, 0, {}},
    };
    for (const Case& c : cases) {
        ContextFixture fixture(c.mode);
        AstNode node(AstLeaf::AstLeafText(264, "Montant"));
        AccessPath* path = new AccessPath(false, false);
        EXPECT_EQ(fixture.context->WatchOnlyName(*path, &node, c.form), c.result);
        ASSERT_EQ(path->steps.size(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(path->steps[i]->kind, c.kinds[i]);
        if (!c.kinds.empty()) {
            EXPECT_EQ(path->steps.back()->name, u"Montant");
        }
        if (c.kinds.size() == 2) {
            EXPECT_EQ(path->steps[0]->name, u"");
        }
        path->Release();
    }
}

// Bit 1 forbids kind 7 in whatever form. Bit 2 forbids form 9, but not for kind 7: bits 2 with
// kind 7 and form 9 goes unreported. The call answers 0 in each case, so the error list is the one
// place where a refusal shows.
TEST(CompileContextTest, ForbiddenCallsReport816) {
    struct Case {
        uint32_t bits, kind, form;
        bool reported;
    };
    const Case cases[] = {
        {1, 7, 0, true}, {1, 0, 9, false}, {2, 0, 9, true}, {2, 0, 8, false}, {2, 7, 9, false}, {3, 7, 1, true},
        {0, 7, 9, false},
    };
    for (const Case& c : cases) {
        ContextFixture fixture(0, c.bits);
        SourceSpan span;
        span.Set(2, 4, 2, 9);
        EXPECT_EQ(fixture.context->CheckForbiddenCall(u"Lance", c.kind, c.form, &span), 0);
        EXPECT_EQ(fixture.FirstCode(), c.reported ? 816u : 0u) << c.bits << " " << c.kind << " " << c.form;
        if (c.reported) {
            EXPECT_EQ(std::u16string(fixture.errors.FirstError()->GetName()), u"La fonction 'Lance' est interdite en MCU.");
        }
    }
}

// Two fixtures are used because FirstCode reads the first error of a list, and the constant's
// error would hide the type's.
TEST(CompileContextTest, ConstantsAndUnknownTypesAreReported) {
    ContextFixture constant(0);
    AstNode node(AstLeaf::AstLeafText(264, "Taux"));
    constant.context->DefineConstant(&node);
    EXPECT_EQ(constant.FirstCode(), 102u);

    ContextFixture type(0);
    SourceSpan span;
    EXPECT_EQ(type.context->CompileTypeUse(&node, nullptr, &span), 0);
    EXPECT_EQ(type.FirstCode(), 103u);
    EXPECT_EQ(std::u16string(type.errors.FirstError()->GetName()), u"Le type Taux est inconnu.");
}

}  // namespace

namespace {

TEST(SymbolFinderTest, EntriesByKindLabelsAndVisibleNames) {
    ContextFixture fixture(0);
    CodeGenContext& context = *fixture.context;
    DeclaredNames& names = context.Declared();
    int label = 0, counter = 0, fallback = 0, local = 0;
    names.Declare(u"Fin", symbol_kind::kLabel, &label);
    // A counter is seen from its first to its last line, both included, and only while its target
    // is the current one.
    DeclaredName loop;
    loop.kind = symbol_kind::kLocalCounter;
    loop.object = &counter;
    loop.firstLine = 4;
    loop.lastLine = 8;
    loop.target = 7;
    names.Declare(u"i", loop);
    // One name may have several entries: j has a fallback and a hidden one, k a fallback and an
    // ordinary local.
    names.Declare(u"j", symbol_kind::kFallback, &fallback);
    names.Declare(u"j", symbol_kind::kHidden, nullptr);
    names.Declare(u"k", symbol_kind::kFallback, &fallback);
    names.Declare(u"k", 8, &local);

    ASSERT_NE(FindLabel(context, u"FIN"), nullptr);
    EXPECT_EQ(FindLabel(context, u"FIN")->object, &label);
    // Labels are kept apart: the general search passes over one even when fallbacks are allowed.
    EXPECT_EQ(FindVisibleSymbol(context, u"Fin", true), nullptr);
    EXPECT_EQ(FindSymbolOfKind(context, u"Fin", 8), nullptr);

    struct Case {
        uint32_t line;
        uintptr_t target;
        bool seen;
    };
    for (const Case& c : {Case{3, 7, false}, Case{4, 7, true}, Case{8, 7, true}, Case{9, 7, false}, Case{5, 6, false}}) {
        // The finders take the place in the program from the context, so it is set before each
        // search.
        context.currentLine = c.line;
        context.currentTarget = c.target;
        EXPECT_EQ(FindSymbolOfKind(context, u"I", symbol_kind::kLocalCounter) != nullptr, c.seen) << c.line;
        EXPECT_EQ(FindVisibleSymbol(context, u"i", false) != nullptr, c.seen) << c.line;
    }
    // The hidden entry is skipped; the fallback only when asked for.
    EXPECT_EQ(FindVisibleSymbol(context, u"j", false), nullptr);
    ASSERT_NE(FindVisibleSymbol(context, u"j", true), nullptr);
    EXPECT_EQ(FindVisibleSymbol(context, u"j", true)->object, &fallback);
    EXPECT_EQ(FindVisibleSymbol(context, u"k", false)->object, &local);
}

TEST(NodeValueTest, CopiesBecomeTheNodesConstant) {
    AstNode node;
    EXPECT_EQ(node.Constant(), nullptr);
    CXValue* cell = node.ConstantCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(node.Constant(), nullptr);  // an empty cell is no constant
    CXValue value(12);
    ASSERT_TRUE(node.SetConstantCopy(value));
    // Changing the original afterwards must not reach the node, which still holds 12.
    CXValue::SetType8(&value, 5);
    ASSERT_NE(node.Constant(), nullptr);
    EXPECT_EQ(*node.Constant()->As<int32_t>(), 12);
}

}  // namespace
