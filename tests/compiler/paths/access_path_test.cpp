/*
 * Checks paths, which are chains of steps, and the lists of candidate paths from which one is
 * chosen. A step's kind, object and argument together decide its type, name and attributes. A
 * candidate list is worked in rounds: BeginStep sets the current paths aside, Accept or
 * CopyCandidate picks among them by index, and EndStep builds the new list. Paths, constant
 * holders and reports are reference counted, so the tests balance references by hand and check the
 * counts after copies and drops. The last test attaches a path to a syntax node and reads it back.
 */
#include "compiler/paths/access_path.h"

#include <gtest/gtest.h>

#include "abi/vm_name_registry.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/step_element.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/program_element.h"
#include "compiler/symbols/symbol_table.h"

using namespace compiler;

namespace {

// A program element with a declared type, a result and a procedure.
struct Element : StepElement {
    // A code of 0 means no declared type, so an element left as built answers null.
    const TypeDesc* DeclaredType() const override { return declared.code ? &declared : nullptr; }
    // A flag of its own decides this, so a procedure can lack a result whatever the descriptor
    // holds.
    const TypeDesc* ResultType() const override { return hasResult ? &result : nullptr; }
    StepElement* Procedure() const override { return procedure; }
    uint32_t StorageWord() const override { return storage; }
    CXValue* Storage() override { return &value; }
    TypeDesc declared, result;
    bool hasResult = false;
    StepElement* procedure = nullptr;
    uint32_t storage = 0;
    CXValue value;
};

// Two call forms of one function. The last field is the result type: a step of kind 14 with
// argument 0 gets 12, with argument 1 it gets 19.
const cabi::SyntaxRecord kSyntaxes[] = {{nullptr, {8}, 1, 12}, {nullptr, {}, 0, 19}};
const cabi::ScriptFunctionRecord kFunction = {"Cha\xEEneVersDate", "StringToDate", 0, cabi::FunctionId(2, 0, 7),
                                              kSyntaxes};

struct Fixture {
    Element variable, procedure, voidProcedure, method, bareMethod, constant;
    // The fourth field decides the type of a step of kind 93: 58 gives 19, 64 gives 8 and 82 gives
    // 31.
    cabi::RegistryVariableEntry vars[3] = {{"a", "a", 1, 58, 0}, {"b", "b", 2, 64, 0}, {"c", "c", 3, 82, 0}};
    Fixture() {
        // The low byte of the code is the plain type: 0x113 gives 19, and 0x108 below gives 8.
        // Elements not set up here stay bare on purpose, for the rows about a procedure without
        // result and a method without procedure.
        variable.declared.SetPlain(0x113, 10);
        variable.storage = 0x10007;
        procedure.hasResult = true;
        procedure.result.SetPlain(12, 0);
        method.procedure = &procedure;
        constant.declared.SetPlain(0x108, 0);
    }
};

TEST(AccessPathTest, StepTypesByKind) {
    Fixture f;
    ClassScope* scope = new ClassScope(u"S");
    TypeDesc holder;
    holder.SetCounted(36, scope);
    // The member's code 0x107 gives type 7 in the rows of kinds 50, 53 and 54.
    SymbolRecord* member = scope->AddMember(u"m", 2, 0, TypeDesc(0x107, 0));
    auto* value = new ConstantValueHolder();
    CXValue::SetType12(&value->value, 1.5);

    AccessPath* path = new AccessPath(false, false);
    // The checks after the loop address steps by row number, counted from 0, so new rows belong at
    // the end. For kind 14 argA is the index of the call form; 255 selects none and leaves type
    // 50.
    struct Row {
        int32_t kind;
        void* object;
        int32_t argA;
        uint16_t type;
    } rows[] = {
        {1, nullptr, 0, 50},           {2, value, 0, 12},          {5, &f.constant, 0, 8},
        {6, &f.constant, 0, 19},       {8, &f.variable, 0, 19},    {10, &f.variable, 0, 19},
        {13, (void*)&kFunction, 0, 19}, {14, (void*)&kFunction, 0, 12}, {14, (void*)&kFunction, 1, 19},
        {14, (void*)&kFunction, 255, 50}, {15, &f.voidProcedure, 0, 0}, {16, &f.voidProcedure, 0, 50},
        {95, &f.procedure, 0, 12},     {17, &f.method, 0, 12},     {18, &f.bareMethod, 0, 50},
        {24, nullptr, 0, 52},          {26, nullptr, 0, 50},       {30, nullptr, 0, 70},
        {37, nullptr, 0, 31},          {45, nullptr, 0, 31},       {39, nullptr, 0, 52},
        {50, member, 0, 7},            {54, member, 0, 7},         {56, nullptr, 0, 52},
        {93, &f.vars[0], 0, 19},       {93, &f.vars[1], 0, 8},     {93, &f.vars[2], 0, 31},
        {121, nullptr, 0, 8},          {126, nullptr, 0, 105},     {127, nullptr, 0, 106},
        {128, nullptr, 0, 50},         {72, nullptr, 0, 50},
        // The remaining rows of the table.
        {0, nullptr, 0, 50},           {9, &f.variable, 0, 19},    {11, &f.variable, 0, 19},
        {84, &f.constant, 0, 8},       {85, &f.constant, 0, 19},   {16, &f.procedure, 0, 12},
        {96, &f.voidProcedure, 0, 50}, {15, &f.procedure, 0, 12},  {20, &f.method, 0, 12},
        {21, &f.method, 0, 12},        {22, &f.method, 0, 12},     {23, &f.bareMethod, 0, 50},
        {26, &f.variable, 0, 19},      {27, nullptr, 0, 50},       {28, nullptr, 0, 52},
        {47, nullptr, 0, 52},          {35, nullptr, 0, 31},       {36, nullptr, 0, 31},
        {41, nullptr, 0, 31},          {43, nullptr, 0, 31},       {53, member, 0, 7},
        {82, nullptr, 0, 52},          {40, nullptr, 0, 50},       {130, nullptr, 0, 50},
        {13, nullptr, 0, 50},          {93, nullptr, 0, 50},       {8, &f.voidProcedure, 0, 50},
    };
    for (const Row& row : rows) {
        // All rows share one path. Each call appends a step and returns its index, which equals
        // the row's number.
        const int32_t n = path->AddStepWithArg(row.kind, row.argA, row.object);
        EXPECT_EQ(path->GetStepType(n), row.type) << "kind " << row.kind << " arg " << row.argA;
    }
    TypeDesc out;
    // Step 4 is the variable. The full descriptor keeps what GetStepType leaves out: the whole
    // code 0x113 and the value 10.
    path->GetStepTypeDesc(4, out);
    EXPECT_EQ(out.code, 0x113);
    EXPECT_EQ(out.Value(), 10u);
    path->GetStepTypeDesc(10, out);
    EXPECT_EQ(out.code, 0) << "a procedure without result";
    path->GetStepTypeDesc(14, out);
    // A missing procedure gives 50, while a procedure that is there but has no result gives 0 at
    // step 10.
    EXPECT_EQ(out.code, 50) << "a method without procedure";
    path->GetStepTypeDesc(24, out);
    EXPECT_EQ(out.code, 19);
    EXPECT_EQ(path->GetStepAttributes(4), 0x10007u);
    // Steps 4 and 5 hold the same variable. Kind 8 passes on its storage word, kind 10 answers 0.
    EXPECT_EQ(path->GetStepAttributes(5), 0u);
    EXPECT_EQ(path->GetStepObject(1), value);
    // For a constant element the object is the address of its stored value, not the element
    // itself.
    EXPECT_EQ(path->GetStepObject(2), &f.constant.value);
    // Step 31 was added without an object and still gives a value to read, one that is null.
    EXPECT_TRUE(static_cast<CXValue*>(path->GetStepObject(31))->IsNull());
    EXPECT_EQ(path->GetStepSyntax(8), &kSyntaxes[1]);
    EXPECT_EQ(path->GetStepSyntax(9), nullptr);
    EXPECT_EQ(path->steps[17]->GetElement(), nullptr);
    // A method step leads on to the procedure behind the method.
    EXPECT_EQ(path->steps[13]->GetElement(), &f.procedure);
    EXPECT_EQ(std::u16string(path->GetStepName(6, kLanguageFrench)), u"Cha\u00EEneVersDate");
    // A language other than French, 0 here, gives the second name of the record.
    EXPECT_EQ(std::u16string(path->GetStepName(6, 0)), u"StringToDate");
    path->Release();
}

// The record supplies the name, so other letter case, a shortened word or an extra letter in the
// source makes no difference. The written text stays in the step's own name field.
TEST(AccessPathTest, AFunctionStepNameIsTheRegistrysInTheLanguageWhateverWasWritten) {
    struct Case {
        const char16_t* written;
        uint32_t language;
        const char16_t* name;
    };
    const Case cases[] = {
        {u"Cha\u00EEneVersDate", kLanguageFrench, u"Cha\u00EEneVersDate"},
        {u"cha\u00EEneversdate", kLanguageFrench, u"Cha\u00EEneVersDate"},
        {u"Cha\u00EEneVers", kLanguageFrench, u"Cha\u00EEneVersDate"},
        {u"Cha\u00EEneVersDates", kLanguageFrench, u"Cha\u00EEneVersDate"},
        {u"Cha\u00EEneVersDate", 0, u"StringToDate"},
        {u"StringToDate", 0, u"StringToDate"},
        {u"StringToDate", kLanguageFrench, u"Cha\u00EEneVersDate"},
    };
    for (const Case& c : cases) {
        auto* path = new AccessPath(false, false);
        // AddStep takes a plain void pointer, hence the cast. The record is a const object, so
        // writing through this pointer would be undefined behaviour.
        path->AddStep(14, c.written, const_cast<cabi::ScriptFunctionRecord*>(&kFunction));
        EXPECT_EQ(std::u16string(path->GetStepName(0, c.language)), c.name) << int(c.language);
        EXPECT_EQ(path->Current()->name, c.written) << "the step keeps what was written";
        path->Release();
    }
}

TEST(AccessPathTest, StepsAndFlags) {
    AccessPath* path = new AccessPath(true, true);
    EXPECT_EQ(path->flags, kPathForWriting | kPathLateBinding);
    // An empty path has no current step, which is shown as -1.
    EXPECT_EQ(path->current, -1);
    path->AddStep(8, u"a", nullptr);
    EXPECT_TRUE(path->flags & kPathChanged);
    path->AddStep(50, u"b", nullptr);
    // The new step goes in before the current one. Step b moves from 1 to 2 and current follows
    // it, so it still points at b.
    EXPECT_EQ(path->InsertStep(74, u"Base", nullptr), 1);
    EXPECT_EQ(path->current, 2);
    EXPECT_EQ(path->steps[2]->name, u"b");
    EXPECT_EQ(path->steps[1]->type.code, 52);
    // The flags are cleared before each change so that the check after it sees only what that
    // change sets.
    path->flags = 0;
    path->ExtendCurrentName(u"c");
    EXPECT_EQ(path->steps[2]->name, u"b.c");
    EXPECT_TRUE(path->flags & kPathChanged);
    path->flags = 0;
    path->SetCurrentKind(111);
    EXPECT_TRUE(path->flags & kPathChanged);
    path->AddIndexGroup(2, nullptr);
    path->AddIndexGroup(3, nullptr);
    EXPECT_EQ(path->IndexGroupCount(), 2u);
    // The running count is that of the last group, 3, not the sum of 2 and 3. The step of kind 56
    // added next brings its own argument 4.
    EXPECT_EQ(path->LastRunningCount(), 3u);
    path->AddStepWithArg(56, 4, nullptr);
    EXPECT_EQ(path->LastRunningCount(), 4u);
    // The steps added after b.c have no name, so the search goes back to step 2.
    EXPECT_EQ(path->LastNamedStep(), 2);
    path->Release();
}

// Steps past the few a path holds in itself keep their order through
// insertions and copies, and a copy of a short path over a long one is short.
TEST(AccessPathTest, LongPathsKeepTheirStepsInOrder) {
    AccessPath* path = new AccessPath(false, false);
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e"}) path->AddStep(8, name, nullptr);
    // With e current, x lands before it: a b c d x e. Making step 0 current then puts y in front
    // of everything.
    path->InsertStep(74, u"x", nullptr);
    path->current = 0;
    path->InsertStep(74, u"y", nullptr);
    const std::u16string order[] = {u"y", u"a", u"b", u"c", u"d", u"x", u"e"};
    ASSERT_EQ(path->steps.size(), std::size(order));
    for (size_t n = 0; n < std::size(order); ++n) EXPECT_EQ(path->steps[n]->name, order[n]) << n;
    AccessPath* copy = new AccessPath(false, false);
    copy->CopyFrom(*path);
    ASSERT_EQ(copy->steps.size(), std::size(order));
    EXPECT_EQ(copy->steps.back()->name, u"e");
    AccessPath* single = new AccessPath(false, false);
    single->AddStep(8, u"only", nullptr);
    // Copying replaces what the target held: its seven steps give way to one.
    copy->CopyFrom(*single);
    ASSERT_EQ(copy->steps.size(), 1u);
    EXPECT_EQ(copy->Current()->name, u"only");
    for (AccessPath* released : {path, copy, single}) released->Release();
}

TEST(AccessPathTest, CopiesKeepHolderCountsBalanced) {
    auto* value = new ConstantValueHolder();
    AccessPath* source = new AccessPath(false, false);
    source->AddStep(2, u"Pi", value);
    AccessPath* copy = new AccessPath(false, false);
    copy->CopyFrom(*source);
    // One reference for each path's step. The test then adds its own, making 3; releasing the copy
    // leaves 2, the source 1, and the last Release drops the test's own.
    EXPECT_EQ(value->References(), 2);
    value->AddRef();
    copy->Release();
    EXPECT_EQ(value->References(), 2);
    source->Release();
    EXPECT_EQ(value->References(), 1);
    value->Release();
}

TEST(AccessPathTest, TheFirstReportWins) {
    ElementList* first = new ElementList();
    ElementList* second = new ElementList();
    // The test keeps a reference to each report, so both outlive the path whichever one it holds.
    first->AddRef();
    second->AddRef();
    AccessPath* path = new AccessPath(false, false);
    path->SetError(first);
    // A path that already has a report ignores a later one.
    path->SetError(second);
    EXPECT_EQ(path->Error(), first);
    path->Release();
    second->Release();
    first->Release();
}

AccessPath* Candidate(CandidateList& list, int32_t kind, const char16_t* name) {
    // The list owns the new path. Callers may use the pointer while the path is in the list but do
    // not release it.
    AccessPath* path = list.NewCandidate();
    path->AddStep(kind, name, nullptr);
    return path;
}

TEST(CandidateListTest, EndStepPutsFrontCandidatesFirstLastFirst) {
    CandidateList list(false, false);
    Candidate(list, 8, u"keep");
    Candidate(list, 114, u"late");
    Candidate(list, 9, u"dropped");
    Candidate(list, 10, u"front A");
    Candidate(list, 11, u"front B");
    // From here the indexes given to Accept refer to the walked paths, in the order they were
    // added.
    list.BeginStep();
    EXPECT_EQ(list.Walked().size(), 5u);
    list.Accept(0, false);
    list.Accept(3, true);
    list.Accept(4, true);
    // Paths accepted to the front come out in reverse, B before A, then the ordinary one. The path
    // of kind 114 stays at the end although it was not accepted, while the one of kind 9 is
    // dropped.
    list.EndStep();
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.At(0)->steps[0]->name, u"front B");
    EXPECT_EQ(list.At(1)->steps[0]->name, u"front A");
    EXPECT_EQ(list.At(2)->steps[0]->name, u"keep");
    EXPECT_EQ(list.At(3)->steps[0]->name, u"late");
    // A path that went through the round is held once again, by the list alone.
    EXPECT_EQ(list.At(2)->References(), 1);
    EXPECT_EQ(list.FirstKind(), 11);
    EXPECT_EQ(std::u16string(list.FirstName()), u"front B");
}

// Past the list's inline room as well as inside it.
TEST(CandidateListTest, MoveToFrontAndRemoveKeepTheOthersInOrder) {
    CandidateList list(false, false);
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"f"}) Candidate(list, 8, name);
    // Traced: f a b c d e, without index 2 f a c d e, then a f c d e, and without index 4 a f c d.
    list.MoveToFront(5);
    list.Remove(2);
    list.MoveToFront(1);
    list.Remove(4);
    std::u16string order;
    for (uint32_t i = 0; i < list.Count(); ++i) order += list.At(i)->steps[0]->name;
    EXPECT_EQ(order, u"afcd");
    // An index past the end changes nothing, for removing as for moving.
    list.Remove(9);
    list.MoveToFront(9);
    EXPECT_EQ(list.Count(), 4u);
}

TEST(CandidateListTest, CopiesOfCandidates) {
    auto* value = new ConstantValueHolder();
    value->AddRef();
    CandidateList list(true, false);
    list.NewCandidate()->AddStep(2, u"Pi", value);
    list.BeginStep();
    // The copy joins the new list while its original waits among the walked paths. With the test's
    // own reference that makes 3 on the value.
    AccessPath* copy = list.CopyCandidate(0, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->flags & kPathForWriting, kPathForWriting);
    EXPECT_EQ(value->References(), 3);
    // An index past the walked paths gives null instead of a copy.
    EXPECT_EQ(list.CopyCandidate(5, false), nullptr);
    list.EndStep();
    ASSERT_EQ(list.Count(), 1u);
    // Ending the round drops the original and its reference. Clear then drops the copy, leaving
    // only the test's.
    EXPECT_EQ(value->References(), 2) << "the original was not accepted";
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(value->References(), 1);
    value->Release();
}

TEST(CandidateListTest, ChooseBestByItsRules) {
    auto report = [] {
        auto* error = new ElementList();
        // The reference added here belongs to the caller, who releases it after handing the report
        // on.
        error->AddRef();
        return error;
    };
    {
        CandidateList list(false, false);
        Candidate(list, 114, u"late");
        Candidate(list, 8, u"plain");
        // The plain candidate wins although it comes second, so the choice is not by order alone.
        // The result carries a reference that the caller must release.
        AccessPath* best = list.ChooseBest();
        EXPECT_EQ(best->steps[0]->name, u"plain");
        best->Release();
    }
    {
        CandidateList list(false, false);
        Candidate(list, 114, u"late");
        ElementList* listReport = report();
        Candidate(list, 8, u"reported")->SetError(listReport);
        listReport->Release();
        AccessPath* best = list.ChooseBest();
        EXPECT_EQ(best->steps[0]->name, u"reported") << "a list report wins over a run-time element";
        best->Release();
    }
    {
        CandidateList list(false, false);
        Candidate(list, 115, u"late");
        // With nothing else to choose from, a run-time element is taken after all.
        AccessPath* best = list.ChooseBest();
        EXPECT_EQ(best->steps[0]->name, u"late");
        best->Release();
        ElementList* last = report();
        list.SetError(last);
        list.SetError(nullptr);
        last->Release();
    }
    CandidateList empty(false, false);
    EXPECT_EQ(empty.ChooseBest(), nullptr);
    // With no candidate the kind is 1, so FirstKind can be asked of an empty list.
    EXPECT_EQ(empty.FirstKind(), 1);
}

// A node gives its path only when a path holder is attached: not for a
// value or for nothing.
TEST(PathAttachment, OnlyAPathHolderGivesAPath) {
    AstNode* bare = NewEmptyNode();
    AstNode* withPath = NewEmptyNode();
    AstNode* withValue = NewEmptyNode();
    AccessPath* path = new AccessPath(false, false);
    // Three nodes cover the cases: a path attached, another kind of counted object attached, and
    // nothing. A null node is also accepted and gives null.
    ASSERT_TRUE(AttachPath(withPath, path));
    ASSERT_TRUE(withValue->SetAttachment(NewCountedValue()));
    EXPECT_EQ(AttachedPath(withPath), path);
    EXPECT_EQ(AttachedPath(bare), nullptr);
    EXPECT_EQ(AttachedPath(withValue), nullptr);
    EXPECT_EQ(AttachedPath(nullptr), nullptr);
    path->Release();
    // These nodes were made outside a parse and belong to no tree, so no tree deletion would free
    // them.
    DeleteOrphanNodes();
}

}  // namespace
