#include "frame/messages/printf_signature.h"

namespace frame {
namespace {

char KindOf(char16_t conversion) {
    switch (conversion) {
    case u's': return 's';
    case u'd': case u'i': case u'u': case u'x': case u'X': case u'o': case u'c': return 'd';
    default: return 0;
    }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool PrintfFormatMatches(const char16_t* format, const char* kinds) {
    if (!format) return false;
    for (const char16_t* p = format; *p; ++p) {
        if (*p != u'%') continue;
        ++p;
        if (*p == u'%') continue;
        while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') ++p;
        while (IsDigit(*p)) ++p;
        if (*p == u'.') {
            ++p;
            while (IsDigit(*p)) ++p;
        }
        const char kind = KindOf(*p);
        if (!kind || *kinds != kind) return false;
        ++kinds;
    }
    return *kinds == 0;
}

}  // namespace frame
