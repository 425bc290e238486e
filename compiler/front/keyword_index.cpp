// The scanner's keyword lookup: the keyword rows by folded spelling in one
// open-addressed table. It answers what a dictionary filled by
// RegisterKeywords answers, without its per-name hashing and chain walks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/front/keyword_table.h"
#include "compiler/front/word_shapes.h"
#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/source_span.h"

namespace compiler {
namespace {

constexpr unsigned kSlotBits = 9;
constexpr size_t kSlots = size_t{1} << kSlotBits;  // over twice the rows

// The folded unit of each code page 1252 byte, one load a byte.
const std::array<char16_t, 256> kFoldedBytes = [] {
    std::array<char16_t, 256> units{};
    for (int b = 0; b < 256; ++b) units[b] = FoldNameChar(WideOf1252(static_cast<char>(b)));
    return units;
}();

// A word's folded unit: UTF-16 as it is, code page 1252 bytes widened first.
char16_t Folded(char16_t c) { return FoldNameChar(c); }
char16_t Folded(char c) { return kFoldedBytes[static_cast<uint8_t>(c)]; }

// The first and last folded units and the length, mixed: they spread the
// keywords over the slots, and a probe compares the whole word anyway.
template <class Unit>
uint32_t FoldedHash(std::basic_string_view<Unit> word) {
    const uint32_t key = uint32_t{Folded(word.front())} << 16 ^ uint32_t{Folded(word.back())} << 6 ^
                         static_cast<uint32_t>(word.size());
    return key * 0x9E3779B1u >> (32 - kSlotBits);
}

class FoldedKeywords {
public:
    // A later row takes the place of an earlier one of the same folded
    // spelling, as the dictionary finds the newest first.
    FoldedKeywords() {
        // Half the slots stay free, so that a probe always ends.
        for (uint32_t i = 0; i < kKeywordRowCount && i < kSlots / 2; ++i) {
            const std::u16string_view word = kKeywordRows[i].word;
            Slot& slot = Probe(word);
            slot.folded.resize(word.size());
            for (size_t j = 0; j < word.size(); ++j) slot.folded[j] = FoldNameChar(word[j]);
            slot.token = kKeywordRows[i].token;
            shapes_.Note(word);
        }
    }

    template <class Unit>
    int32_t Find(std::basic_string_view<Unit> word) const {
        return word.empty() || !MayBeKeyword(word) ? 0 : Probe(word).token;
    }

private:
    template <class Unit>
    bool MayBeKeyword(std::basic_string_view<Unit> word) const {
        return shapes_.MayHold(Folded(word[0]), word.size());
    }

    struct Slot {
        std::u16string folded;  // empty while the slot is free
        int32_t token = 0;
    };

    // The word's slot, or the free one where it would go.
    Slot& Probe(std::u16string_view word) {
        return const_cast<Slot&>(static_cast<const FoldedKeywords*>(this)->Probe(word));
    }
    template <class Unit>
    const Slot& Probe(std::basic_string_view<Unit> word) const {
        for (size_t at = FoldedHash(word) & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
            const Slot& slot = slots_[at];
            if (slot.folded.empty() || Matches(slot.folded, word)) return slot;
        }
    }
    template <class Unit>
    static bool Matches(const std::u16string& folded, std::basic_string_view<Unit> word) {
        if (folded.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (folded[i] != Folded(word[i])) return false;
        return true;
    }

    std::array<Slot, kSlots> slots_;
    WordShapes shapes_;
};

// Built at load: the rows and the fold table it reads are constants.
const FoldedKeywords kIndex;

}  // namespace

int32_t KeywordToken(std::u16string_view word) { return kIndex.Find(word); }

int32_t KeywordToken(std::string_view bytes) { return kIndex.Find(bytes); }

}  // namespace compiler
