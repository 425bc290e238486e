/*
 * Runs SetArgumentNameContext over a table of calls and checks what it leaves in the context as
 * the element expected next: class, sub-class and name, and which syntaxes are still candidates.
 * Each row gives a function's syntaxes, the argument's index and what came before it. The loop
 * turns the row into the records the function reads, puts the earlier values into the context,
 * makes the call and compares. The earlier values matter because some parameter types leave part
 * of them in place.
 */
#include "compiler/calls/argument_name_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "tests/compiler/context/context_fixture.h"

using namespace compiler;
using compiler::doubles::ContextFixture;

namespace {

// Short form of a syntax record; count is copied with its top bit. {{8}, 0x81} is one parameter of
// type 8, and an argument at index 1 still leaves that syntax a candidate.
struct Syntax {
    std::vector<uint16_t> parameters;
    uint8_t count;  // bit 7: further arguments taken
};

// k counts from 0: with types {47, 49} and k 1, type 49 decides.
struct Row {
    const char* what;
    uint32_t component;
    std::vector<Syntax> syntaxes;
    uint32_t k;
    uint32_t before[2];  // the record's kind and sub-kind before
    int32_t previousKind;
    bool previousPath;
    uint32_t kind, subKind;
    std::u16string name;
    std::vector<bool> candidates;
};

TEST(ArgumentNameContextTest, ParameterTypesSetTheExpectedElement) {
    const Row rows[] = {
        {"window", 1, {{{39}, 1}}, 0, {0, 0}, 0, false, 2, 2, u"", {true}},
        {"window of component 54", 54, {{{39}, 1}}, 0, {0, 0}, 0, false, 7, 2, u"", {true}},
        {"report", 1, {{{63}, 1}}, 0, {0, 0}, 0, false, 3, 3, u"", {true}},
        {"control group of component 31", 31, {{{91}, 1}}, 0, {0, 0}, 0, false, 4, 4, u"", {true}},
        {"control elsewhere keeps the sub-kind", 1, {{{44}, 1}}, 0, {9, 5}, 0, false, 2, 5, u"", {true}},
        {"query", 1, {{{48}, 1}}, 0, {0, 0}, 0, false, 1, 6, u"", {true}},
        {"item after a data file", 1, {{{47, 49}, 2}}, 1, {1, 0}, 47, true, 1, 1, u"Client", {true}},
        {"item after an external name", 1, {{{47, 49}, 2}}, 1, {1, 3}, 112, true, 1, 5, u"Client", {true}},
        {"item after a plain variable", 1, {{{47, 49}, 2}}, 1, {1, 3}, 8, false, 1, 3, u"", {true}},
        {"item without a file before", 1, {{{8, 49}, 2}}, 1, {0, 0}, 47, true, 1, 0, u"", {true}},
        {"procedure name", 1, {{{59}, 1}}, 0, {0, 0}, 0, false, 1, 10, u"", {true}},
        {"element 101 after a window", 1, {{{39, 101}, 2}}, 1, {7, 2}, 35, true, 7, 9, u"Client", {true}},
        {"element 101 alone", 1, {{{101}, 1}}, 0, {7, 2}, 0, false, 7, 0, u"", {true}},
        {"outside the element types", 1, {{{19}, 1}}, 0, {4, 4}, 0, false, 0, 0, u"", {true}},
        {"flags above the type are outside", 1, {{{0x4000 | 47}, 1}}, 0, {0, 0}, 0, false, 0, 0, u"", {true}},
        {"the first syntax that sets it wins", 1, {{{19}, 1}, {{48}, 1}, {{39}, 1}}, 0, {0, 0}, 0, false, 1, 6, u"", {true, true, true}},
        {"a short syntax drops out", 1, {{{8}, 1}, {{8, 48}, 2}}, 1, {0, 0}, 0, false, 1, 6, u"", {false, true}},
        {"unless it takes more", 1, {{{8}, 0x81}, {{8, 48}, 2}}, 1, {0, 0}, 0, false, 1, 6, u"", {true, true}},
    };
    for (const Row& row : rows) {
        ContextFixture fixture;
        CodeGenContext& context = *fixture.context;
        std::vector<cabi::SyntaxRecord> syntaxes;
        for (const Syntax& described : row.syntaxes) {
            cabi::SyntaxRecord syntax{nullptr, {}, described.count, 0};
            for (size_t p = 0; p < described.parameters.size(); ++p) syntax.params[p] = described.parameters[p];
            syntaxes.push_back(syntax);
        }
        // Built only after the last push_back, which could move the vector's storage and leave
        // data() dangling.
        const cabi::ScriptFunctionRecord function{"F", "F", 0, cabi::FunctionId(uint32_t(syntaxes.size()), row.component, 1),
                                                  syntaxes.data()};
        std::vector<SyntaxState> states(syntaxes.size());
        // Seeds what the call may keep: from {9, 5}, type 44 sets the class to 2 but leaves
        // sub-class 5.
        context.expectedClass = row.before[0];
        context.expectedSubClass = row.before[1];
        // Made for every row, even when null is passed in its place, so the single Release below
        // fits all rows. Its one step carries the name that expectedName may take over.
        AccessPath* path = new AccessPath(false, false);
        path->AddStep(row.previousKind, u"Client", nullptr);
        SetArgumentNameContext(context, function, row.k, states, {row.previousKind, row.previousPath ? path : nullptr});
        path->Release();
        EXPECT_EQ(context.expectedClass, row.kind) << row.what;
        EXPECT_EQ(context.expectedSubClass, row.subKind) << row.what;
        EXPECT_EQ(context.expectedName, row.name) << row.what;
        std::vector<bool> candidates;
        for (const SyntaxState& state : states) candidates.push_back(state.candidate);
        EXPECT_EQ(candidates, row.candidates) << row.what;
    }
}

}  // namespace
