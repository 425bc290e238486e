/*
 * Finds the row of a token or node code by binary search in a copy of the two code lists, which is
 * sorted once, on the first lookup.
 */
#include "compiler/front/token_codes.h"

#include <algorithm>
#include <iterator>

namespace compiler::token {
namespace {

#define VERBIX_CODE_ROW(number, name, meaning) {number, #name, meaning},
constexpr CodeRow kRows[] = {VERBIX_TOKEN_CODES(VERBIX_CODE_ROW) VERBIX_NODE_CODES(VERBIX_CODE_ROW)};
#undef VERBIX_CODE_ROW

}  // namespace

const CodeRow* FindCode(int32_t code) {
    // The lists can't be searched as written, because node codes fill gaps between token codes:
    // 294 and 295 belong between kMinus, 293, and kSlash, 296. A static local is initialized once
    // even if several threads make the first call.
    static const auto sorted = [] {
        struct Sorted {
            CodeRow rows[std::size(kRows)];
        } s{};
        std::copy(std::begin(kRows), std::end(kRows), s.rows);
        std::sort(std::begin(s.rows), std::end(s.rows), [](const CodeRow& a, const CodeRow& b) { return a.code < b.code; });
        return s;
    }();
    const auto* end = std::end(sorted.rows);
    const auto* row = std::lower_bound(std::begin(sorted.rows), end, code,
                                       [](const CodeRow& r, int32_t c) { return r.code < c; });
    // lower_bound gives the first row not below the code, so a gap must be ruled out: 397 lands on
    // the row for 398 and returns null.
    return row != end && row->code == code ? row : nullptr;
}

}  // namespace compiler::token
