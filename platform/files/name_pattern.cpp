/*
 * Matches names against wildcard patterns in one scan that remembers only the latest star, first
 * with the whole pattern and then, for names without a dot, with a final ".*" removed.
 */
#include "platform/files/name_pattern.h"

#include "platform/files/ce_path.h"

namespace platform::files {
namespace {

bool Glob(std::u16string_view name, std::u16string_view pattern) {
    size_t n = 0, p = 0, starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
            continue;
        }
        if (p < pattern.size() && (pattern[p] == u'?' || FoldNameUnit(pattern[p]) == FoldNameUnit(name[n]))) {
            ++p;
            ++n;
            continue;
        }
        if (starP == std::u16string_view::npos)
            return false;
        // On a mismatch the last star takes one more unit: "*ab" on "aab" fails at index 1,
        // restarts there and matches.
        p = starP + 1;
        n = ++starN;
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
    if (pattern == u"*.*" || pattern == u"*")
        return true;
    if (Glob(name, pattern))
        return true;
    // "read*.*" finds "README" this way, as "read*".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*" && name.find(u'.') == name.npos)
        return Glob(name, pattern.substr(0, pattern.size() - 2));
    return false;
}

} // namespace platform::files
