#include "values/masks/text_mask.h"

#include <new>

#include "frame/text/text_case.h"

using namespace values;

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

void TelephoneForm(const char16_t* text, CXString& out) {
    CXString digits;
    for (const char16_t* at = text; *at; ++at)
        if (IsDigit(*at)) digits.AppendChar(*at);
    int32_t n = digits.GetLength();
    int32_t i = 0;
    if (n % 2) {
        out.AppendChar(digits.GetAt(0));
        if (n > 1) out.AppendChar(u'.');
        i = 1;
    }
    for (; i < n; i += 2) {
        out.AppendChar(digits.GetAt(i));
        out.AppendChar(digits.GetAt(i + 1));
        if (i + 2 < n) out.AppendChar(u'.');
    }
}

}  // namespace

CXTextMask* NewTextMask(int32_t code) { return new (std::nothrow) CXTextMask(code); }

uint32_t CXTextMask::Format(const char16_t* value, CXString& out) {
    const char16_t* text = value ? value : u"";
    out.Empty();
    switch (Mode) {
    case kTextMaskCapitalised: {
        out = text;
        if (out.IsEmpty()) break;
        char16_t first[2] = {out.GetAt(0), 0};
        frame::UpperCaseText(first);
        out.SetAt(0, first[0]);
        break;
    }
    case kTextMaskUpper:
    case kTextMaskUpperToo:
        out = text;
        out.MakeUpper();
        break;
    case kTextMaskLower:
        out = text;
        out.MakeLower();
        break;
    case kTextMaskTelephone: TelephoneForm(text, out); break;
    default: out = text; break;
    }
    return 0;
}
