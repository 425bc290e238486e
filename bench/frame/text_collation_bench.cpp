// Name comparisons and mappings of the frame's text layer, on 20-character
// names, and lookups keyed by a name's mapped form.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/errors/xerror.h"
#include "frame/hash/hash_table.h"
#include "frame/hash/record_hash_map.h"
#include "frame/messages/message_text.h"
#include "frame/text/collation.h"
#include "frame/text/locale_compare.h"
#include "frame/text/text_mapping.h"
#include "frame/text/xstring.h"
#include "platform/text/compare_string.h"

namespace {

// Times the frame's text comparison and mapping, lookups by mapped name, message lookup and error
// raising. The comparison, mapping and keyed lookup benchmarks all build the same names from a
// fixed seed before their timed loops. Both keyed lookups store the mode 7 form of each name and
// probe with upper-cased copies, so a probe has to be mapped before it can hit.
constexpr int kNames = 1000;

// Deterministic 20-unit names: French words, accents, digits and marks.
std::vector<std::u16string> Names() {
    static const char16_t* kParts[] = {u"\u00c9tat", u"Client", u"num\u00e9ro", u"Adresse",
                                       u"Cr\u00e8me", u"total",  u"Ligne",       u"\u00e0_payer"};
    // The standard fixes this generator's output for a given seed, so each call returns the same
    // names and the benchmarks can be compared.
    std::mt19937 random(1036);
    std::vector<std::u16string> names;
    for (int i = 0; i < kNames; ++i) {
        std::u16string name;
        while (name.size() < 20) {
            name += kParts[random() % 8];
            name += (random() % 2) ? u'_' : u'-';
        }
        // The loop stops at 20 units or beyond. Cutting to 17 leaves room for exactly three
        // digits: "Adresse-" three times is 24 units, cut to "Adresse-Adresse-A" and then extended
        // to 20.
        name.resize(17);
        name += char16_t(u'0' + random() % 10);
        name += char16_t(u'0' + random() % 10);
        name += char16_t(u'0' + random() % 10);
        names.push_back(name);
    }
    return names;
}

std::u16string Folded(const std::u16string& name) {
    char16_t out[64];
    // The result is the length of the key. KeyedLookup maps its probes with the same mode and flag
    // and uses the length the same way; the two must stay alike or probes stop matching.
    const int32_t n = frame::nMapText(7, out, 64, name.c_str(), -1, 1);
    return std::u16string(out, size_t(n));
}

// The names in upper case: each probe has to be mapped before it matches.
std::vector<std::u16string> Probes(const std::vector<std::u16string>& names) {
    std::vector<std::u16string> probes;
    for (const std::u16string& name : names) {
        std::u16string probe = name;
        for (char16_t& c : probe)
            if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
        probes.push_back(probe);
    }
    return probes;
}

void CompareText(benchmark::State& state) {
    const std::vector<std::u16string> names = Names();
    size_t i = 0;
    for (auto _ : state) {
        const std::u16string& a = names[i % kNames];
        // Pairs distant names: i = 200 compares name 200 with name 403. The two indexes never
        // coincide, because 6 * i + 3 is odd and so no multiple of 1000.
        const std::u16string& b = names[(i * 7 + 3) % kNames];
        benchmark::DoNotOptimize(
            frame::nCompareText(a.c_str(), b.c_str(), NORM_IGNORECASE | NORM_IGNORENONSPACE));
        ++i;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(CompareText)->Iterations(1000000);

void MapTextMode7(benchmark::State& state) {
    const std::vector<std::u16string> names = Names();
    char16_t out[64];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::nMapText(7, out, 64, names[i++ % kNames].c_str(), -1, 1));
        // Makes the writes to out count as observed, so the compiler cannot drop them.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(MapTextMode7)->Iterations(1000000);

void CompareTextMode7(benchmark::State& state) {
    const std::vector<std::u16string> names = Names();
    size_t i = 0;
    for (auto _ : state) {
        const std::u16string& a = names[i % kNames];
        // Uses the same pairs as CompareText, so the two timings cover the same inputs.
        const std::u16string& b = names[(i * 7 + 3) % kNames];
        benchmark::DoNotOptimize(frame::nCompareTextMode(7, a.c_str(), -1, b.c_str(), -1));
        ++i;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(CompareTextMode7)->Iterations(1000000);

// A name table keyed by the case- and accent-free form: each lookup maps the
// probe, hashes it and finds the entry.
void KeyedLookup(benchmark::State& state) {
    const std::vector<std::u16string> names = Names();
    std::unordered_map<std::u16string, int> table;
    // If two names fold to the same key, emplace keeps the first and ignores the later one.
    for (int k = 0; k < kNames; ++k) table.emplace(Folded(names[k]), k);
    const std::vector<std::u16string> probes = Probes(names);
    size_t i = 0;
    char16_t out[64];
    for (auto _ : state) {
        const int32_t n = frame::nMapText(7, out, 64, probes[i++ % kNames].c_str(), -1, 1);
        // A string is built for each find and its cost is part of the time; KeyedLookupHashTable
        // passes the buffer itself.
        benchmark::DoNotOptimize(table.find(std::u16string(out, size_t(n))));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(KeyedLookup)->Iterations(1000000);

// Returns 0 for equal texts and 1 otherwise. Both keys are addresses of terminated texts, and the
// contents are compared, not the addresses.
int32_t CompareKeys(uintptr_t key, uintptr_t stored) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(key)) !=
           std::u16string_view(reinterpret_cast<const char16_t*>(stored));
}

// Hashes the text behind the address, so a probe in the out buffer gets the same hash as an equal
// key stored elsewhere.
uint32_t HashKey(uintptr_t key) { return nHashTextSum(reinterpret_cast<const char16_t*>(key)); }

// The same lookups through the frame's own hash table, keyed by the mapped
// text with the frame's text hash.
void KeyedLookupHashTable(benchmark::State& state) {
    const std::vector<std::u16string> names = Names();
    std::vector<std::u16string> keys;
    for (const std::u16string& name : names) keys.push_back(Folded(name));
    CXHashTable table(kNames);
    table.SetCompare(CompareKeys);
    table.SetHash(HashKey);
    // The table is given addresses into keys. The vector is therefore complete before the first
    // insert, and being declared before the table it is destroyed after it.
    for (int k = 0; k < kNames; ++k) table.Insert(reinterpret_cast<uintptr_t>(keys[k].c_str()), uintptr_t(k));
    const std::vector<std::u16string> probes = Probes(names);
    size_t i = 0;
    char16_t out[64];
    uintptr_t value = 0;
    int64_t found = 0;
    for (auto _ : state) {
        frame::nMapText(7, out, 64, probes[i++ % kNames].c_str(), -1, 1);
        found += table.Lookup(reinterpret_cast<uintptr_t>(out), &value, nullptr) != 0;
        benchmark::DoNotOptimize(value);
    }
    // Every probe is an upper-cased stored name, so each lookup must hit. Without this check, a
    // mapping that stopped matching would pass as a fast run of misses.
    if (found != int64_t(state.iterations())) state.SkipWithError("a mapped probe was not found");
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(KeyedLookupHashTable)->Iterations(1000000);

void MessageLookup(benchmark::State& state) {
    CXString text;
    uint32_t numbers[] = {2103, 1015, 28842, 28210, 3587};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(frame::bGetMessageString(numbers[i++ % 5], text));
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(MessageLookup)->Iterations(1000000);

void RaiseError(benchmark::State& state) {
    CXError error;
    for (auto _ : state) {
        // The same error object is set again on each pass, so its construction is not timed, while
        // fetching the message is.
        error.SetError(210011, u"Corps");
        benchmark::DoNotOptimize(error.GetMessage());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(RaiseError)->Iterations(200000);

}  // namespace
