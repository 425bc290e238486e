// The names of data items a source reads: ITEM, FILE.ITEM, either with an
// element index "[n]", and linked items of up to three TAB-separated steps
// (FILE.ITEM, then FILE.KEY[.ITEM] for each file reached by a seek).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace report {

struct ItemStep {
    std::u16string file;  // empty: the source's own file
    std::u16string key;   // steps after the first: the key the file is sought on
    std::u16string item;  // empty after the first step: the key itself is read
    int32_t index = -1;   // the element of an array item; -1 the whole item
};

// Splits "[n]" off an item: false for a "[" without a later "]".
bool SplitIndex(std::u16string& item, int32_t& index);
// The steps of a name, at most three; false when the name is invalid.
bool ParseItemSteps(const char16_t* name, std::vector<ItemStep>& steps);

}  // namespace report
