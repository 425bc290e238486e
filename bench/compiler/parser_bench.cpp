// Parses the Quenlo source named by RAZORA_QUENLO_SOURCE (written by
// generate_sources.py; compare_luac.py runs the whole comparison): each
// procedure is one compile unit, and a pass scans, parses and builds the
// trees of all of them, failing on any syntax error.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/tree_arena.h"
#include "compiler/symbols/name_hash_table.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"

namespace {

class Owner : public compiler::ScannerOwner {
public:
    void AddSyntaxError(const compiler::SyntaxErrorReport&, uint32_t) override { ++errors; }
    int errors = 0;
};

class TokenCount : public compiler::ParseTrace {
public:
    void Token(int32_t) override { ++tokens; }
    void Reduce(int32_t) override {}
    int64_t tokens = 0;
};

struct Source {
    std::vector<std::u16string> units;
    int64_t bytes = 0;
    int64_t lines = 0;
};

// The units begin at each procedure header.
Source LoadSource() {
    Source source;
    const char* path = std::getenv("RAZORA_QUENLO_SOURCE");
    if (!path) return source;
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    source.bytes = static_cast<int64_t>(text.size());
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        ++source.lines;
        if (text.compare(next, 9, "PROCEDURE") == 0 || next == text.size()) {
            std::u16string unit;
            for (size_t i = start; i < next; ++i) unit.push_back(static_cast<unsigned char>(text[i]));
            source.units.push_back(std::move(unit));
            start = next;
        }
        at = next;
    }
    return source;
}

// The nodes of a tree, walked without recursion, and the bytes it holds:
// its arena's (nodes, leaves, texts) and its values'.
void Measure(const compiler::AstNode* root, int64_t& nodes, int64_t& bytes) {
    if (root && root->inArena) bytes += static_cast<int64_t>(compiler::TreeArena::Of(root)->Bytes());
    std::vector<const compiler::AstNode*> pending{root};
    while (!pending.empty()) {
        const compiler::AstNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        ++nodes;
        const compiler::AstLeaf* leaf = node->GetLeafRaw();
        if (leaf && leaf->value) bytes += sizeof(compiler::CountedValue);
        for (const compiler::AstNode* child : {node->child1, node->child2, node->child3, node->child4})
            pending.push_back(child);
    }
}

uint32_t gThreadMode = 0;

void ParseSource(benchmark::State& state) {
    static const Source source = LoadSource();
    if (source.units.empty()) {
        state.SkipWithError("set RAZORA_QUENLO_SOURCE to a generated source");
        return;
    }
    frame::CreateDefaultAllocator();
    frame::SetThreadModeFlag(&gThreadMode);
    compiler::NameHashTable keywords(109);
    compiler::RegisterKeywords(keywords);
    Owner owner;
    TokenCount count;
    int64_t nodes = 0, treeBytes = 0;
    std::vector<compiler::AstNode*> roots;
    roots.reserve(source.units.size());
    // Compiles parse without a trace: one untimed pass counts the tokens.
    auto pass = [&](compiler::ParseTrace* trace) {
        for (const std::u16string& unit : source.units) {
            compiler::ScannerSession session(&keywords, &owner);
            session.OpenStringSource(unit.c_str(), static_cast<int32_t>(unit.size()), compiler::marker_keyword::kDynamic);
            if (compiler::RunParser(session, trace) != 0) owner.errors++;
            roots.push_back(session.TakeAstRoot());
        }
    };
    pass(&count);
    for (compiler::AstNode* root : roots) compiler::ScannerSession::DeleteAst(root);
    roots.clear();
    for (auto _ : state) {
        pass(nullptr);
        state.PauseTiming();
        nodes = treeBytes = 0;
        for (compiler::AstNode* root : roots) {
            int64_t n = 0, b = 0;
            Measure(root, n, b);
            nodes += n, treeBytes += b;
            compiler::ScannerSession::DeleteAst(root);
        }
        roots.clear();
        state.ResumeTiming();
        if (owner.errors) break;
    }
    if (owner.errors) {
        state.SkipWithError("the source has syntax errors");
        return;
    }
    const double passes = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(passes) * source.bytes);
    state.counters["lines"] = benchmark::Counter(static_cast<double>(source.lines) * passes, benchmark::Counter::kIsRate);
    state.counters["tokens"] = benchmark::Counter(static_cast<double>(count.tokens) * passes, benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes) * passes, benchmark::Counter::kIsRate);
    state.counters["units"] = static_cast<double>(source.units.size());
    state.counters["tree_bytes"] = static_cast<double>(treeBytes);
    state.counters["tree_bytes_per_line"] = static_cast<double>(treeBytes) / static_cast<double>(source.lines);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(ParseSource)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
