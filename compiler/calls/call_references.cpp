/*
 * Keeps the calls a code element makes and hands out each entry's index, reusing an entry when the
 * same call comes again. Both add methods search the list first and pass a new entry to Append,
 * the one place that grows it. New entries go at the end, so an index stays valid until the table
 * is cleared or its entries are handed over.
 */
#include "compiler/calls/call_references.h"

#include <algorithm>
#include <new>

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

// Room for the few calls a code element usually makes, taken at its first entry.
constexpr size_t kFirstEntries = 4;

}  // namespace

uint32_t CallReferenceTable::Append(CallReference&& entry) {
    // The highest index given out is 65534. The failure flag stays set until Clear, so it can be
    // tested once after many additions.
    if (entries_.size() >= kMostCallReferences) {
        failed_ = true;
        return kNoCallReference;
    }
    try {
        if (entries_.capacity() == 0) entries_.reserve(kFirstEntries);
        entries_.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        failed_ = true;
        return kNoCallReference;
    }
    return uint32_t(entries_.size() - 1);
}

uint32_t CallReferenceTable::AddCallReference(uint32_t kind, uint32_t id1, uint32_t id2, uint32_t id3) {
    const uint32_t words[4] = {kind, id1, id2, id3};
    for (size_t i = 0; i < entries_.size(); ++i) {
        const CallReference& entry = entries_[i];
        if (!(entry.words[0] & kCallByName) && std::equal(words, words + 4, entry.words)) return uint32_t(i);
    }
    CallReference entry;
    std::copy(words, words + 4, entry.words);
    return Append(std::move(entry));
}

uint32_t CallReferenceTable::AddNamedCallReference(uint32_t kind, const char16_t* name) {
    kind |= kCallByName;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const CallReference& entry = entries_[i];
        if (entry.words[0] == kind && bFoldedNameEquals(entry.name.c_str(), name)) return uint32_t(i);
    }
    CallReference entry;
    entry.words[0] = kind;
    // The three identification words are all ones, as the call is known by its name alone.
    entry.words[1] = entry.words[2] = entry.words[3] = 0xFFFFFFFF;
    try {
        entry.name = name ? name : u"";
    } catch (const std::bad_alloc&) {
        failed_ = true;
        return kNoCallReference;
    }
    return Append(std::move(entry));
}

}  // namespace compiler
