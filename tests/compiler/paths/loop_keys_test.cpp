/*
 * Compiles one item access inside a chosen stack of open blocks and checks which reports come out
 * and how often the loop's key was asked for. The service that answers is a double with a fixed
 * reply, so the result depends on that reply, the nesting of the blocks and the key mark on the
 * item's step. A last test covers a context with no service, which must stay silent.
 */
#include "compiler/paths/loop_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/statements/block_kinds.h"
#include "tests/compiler/fold/fold_fixture.h"

using namespace compiler;
using compiler::doubles::FoldFixture;

namespace {

// A browsing function that asks one kind of key, and what it was asked.
class AskingLoop final : public LoopKeyService {
public:
    explicit AskingLoop(uint32_t answer) : answer_(answer) {}
    uint32_t KeyOfLoop(uint32_t, uint32_t, uint32_t) override {
        ++asked;
        return answer_;
    }
    uint32_t asked = 0;

private:
    uint32_t answer_;
};

// The reports of an item named by name (step 28) inside the open blocks.
std::vector<uint32_t> ItemReports(LoopKeyService* loops, std::vector<uint32_t> blocks, int32_t itemKey) {
    FoldFixture fixture("1");
    fixture.services.loopKeys = loops;
    // The services are filled in first, because this context is built from them and takes the
    // place of the fixture's own.
    fixture.context = std::make_unique<DynamicCompileContext>(fixture.services, &fixture.source, 0, 0, &fixture.target);
    // Pushed from the outside in, so the last kind in the list is the innermost block.
    for (const uint32_t kind : blocks) PushBlockKind(*fixture.context, kind);
    AccessPath* path = new AccessPath(false, false);
    path->AddStep(28, u"Nom", nullptr);
    path->Current()->argB = itemKey;
    EmitMemberAccess(*fixture.context, *path, 0);
    path->Release();
    // Warnings and notes too.
    std::vector<uint32_t> codes;
    for (cabi::IProgramElement* report : fixture.errors.Made()) codes.push_back(report->GetWordH());
    return codes;
}

TEST(LoopKeyWarningTest, KeyAndCompositeKeyWarnings) {
    struct Row {
        uint32_t answer;
        std::vector<uint32_t> blocks;
        int32_t itemKey;
        std::vector<uint32_t> reports;
        uint32_t asked;
    };
    const uint32_t file = block_kind::kFileForEach, array = block_kind::kArrayForEach;
    // With the answer kKey in a file loop, an item marked 0 gets 412 and one marked kItemIsKey
    // gets nothing, yet both ask once. Under {file, array} the array loop is innermost, so the
    // count stays 0.
    const std::vector<Row> rows = {
        {loop_key::kKey, {file}, 0, {412}, 1},
        {loop_key::kKey, {file}, loop_key::kItemIsKey, {}, 1},
        {loop_key::kCompositeKey, {file}, loop_key::kItemIsKey, {413}, 1},
        {loop_key::kCompositeKey, {file}, loop_key::kItemIsCompositeKey, {}, 1},
        {loop_key::kNone, {file}, 0, {}, 1},
        // The innermost loop decides; other blocks between do not count.
        {loop_key::kKey, {file, array}, 0, {}, 0},
        {loop_key::kKey, {array, file, block_kind::kIfBranch}, 0, {412}, 1},
        {loop_key::kKey, {}, 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.answer << " " << row.blocks.size() << " " << row.itemKey);
        AskingLoop loop(row.answer);
        EXPECT_EQ(ItemReports(&loop, row.blocks, row.itemKey), row.reports);
        EXPECT_EQ(loop.asked, row.asked);
    }
}

TEST(LoopKeyWarningTest, TheCompileServicesAskNoKey) {
    const ContextServices services;
    EXPECT_EQ(KeyOfLoop(services, 1, 2, 0), loop_key::kNone);
    // A null service gives no report, even for an unmarked item in a file loop.
    EXPECT_TRUE(ItemReports(nullptr, {block_kind::kFileForEach}, 0).empty());
}

}  // namespace
