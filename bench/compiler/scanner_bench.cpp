// Scans the Quenlo source named by RAZORA_QUENLO_SOURCE (written by
// generate_sources.py; compare_luac.py runs the whole comparison).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/symbols/name_hash_table.h"

namespace {

// Measures how fast a scanner session splits a whole source text into tokens. The text is loaded
// once into a function-local static and the keyword table is filled before the loop, so neither is
// timed. Each pass opens a fresh session on the same text and pulls tokens until one comes back as
// 0. Syntax errors arrive at the owner object, whose count is checked once the loop has ended.
class Owner : public compiler::ScannerOwner {
public:
    void AddSyntaxError(const compiler::SyntaxErrorReport&, uint32_t) override { ++errors; }
    int errors = 0;
};

std::u16string LoadSource() {
    const char* path = std::getenv("RAZORA_QUENLO_SOURCE");
    if (!path) return {};
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::u16string text;
    // Each byte becomes one UTF-16 unit of the same value. Reading it as unsigned char stops sign
    // extension: 0xE9 becomes 0x00E9, not 0xFFE9.
    for (unsigned char c : all.str()) text.push_back(c);
    return text;
}

void ScanSource(benchmark::State& state) {
    static const std::u16string source = LoadSource();
    if (source.empty()) {
        state.SkipWithError("set RAZORA_QUENLO_SOURCE to a generated source");
        return;
    }
    compiler::NameHashTable keywords(109);
    compiler::RegisterKeywords(keywords);
    int64_t tokens = 0;
    Owner owner;
    for (auto _ : state) {
        compiler::ScannerSession session(&keywords, &owner);
        session.OpenStringSource(source.c_str(), static_cast<int32_t>(source.size()),
                                 compiler::marker_keyword::kDynamic);
        while (session.NextToken() != 0) ++tokens;
    }
    if (owner.errors) state.SkipWithError("the source has syntax errors");
    // One unit stands for one file byte, so the unit count serves as the byte count.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
    state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
    state.counters["tokens_per_pass"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}

BENCHMARK(ScanSource)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
