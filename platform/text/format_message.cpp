#include "platform/text/format_message.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/core/local_memory.h"
#include "platform/text/locale_info.h"
#include "platform/text/print_formatter.h"
#include "platform/text/system_messages.h"

#include <array>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kMaxInserts = 99;
// 128 KB of text, as the system allows.
constexpr size_t kMaxMessageLength = 65536;
constexpr size_t kMaxSpecLength = 32;
constexpr DWORD kKnownFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                              FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE |
                              FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY |
                              FORMAT_MESSAGE_MAX_WIDTH_MASK;

enum class InsertKind : uint8_t { Unused, Int32, Int64, Pointer, Real };

struct InsertValue {
    uint64_t bits = 0;
    double real = 0;
};

// An insert in the text: "%n" or "%n!spec!".
struct InsertRef {
    DWORD number = 0;
    std::u16string spec;  // without the "!"; "s" when absent
    const char16_t* end = nullptr;
    bool wellFormed = true;
};

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// at: just after "%", on the first digit (1-9).
InsertRef ParseInsert(const char16_t* at) {
    InsertRef ref;
    ref.number = DWORD(*at++ - u'0');
    if (IsDigit(*at)) ref.number = ref.number * 10 + DWORD(*at++ - u'0');
    ref.end = at;
    ref.spec = u"s";
    if (*at != u'!') return ref;
    const char16_t* close = at + 1;
    while (*close && *close != u'!' && *close != u'%' && size_t(close - at) <= kMaxSpecLength)
        ++close;
    if (*close != u'!' || close == at + 1) {
        ref.wellFormed = false;
        return ref;
    }
    ref.spec.assign(at + 1, close);
    ref.end = close + 1;
    return ref;
}

size_t StarCount(const std::u16string& spec) {
    size_t stars = 0;
    for (char16_t unit : spec) stars += unit == u'*';
    return stars;
}

InsertKind KindOfSpec(const std::u16string& spec) {
    char16_t conversion = spec.back();
    if (std::u16string(u"eEfFgGaA").find(conversion) != std::u16string::npos) return InsertKind::Real;
    if (std::u16string(u"sSpn").find(conversion) != std::u16string::npos) return InsertKind::Pointer;
    if (spec.find(u"I64") != std::u16string::npos || spec.find(u"ll") != std::u16string::npos)
        return InsertKind::Int64;
    if (spec.find(u"I32") == std::u16string::npos &&
        spec.find_first_of(u"Izjt") != std::u16string::npos)
        return InsertKind::Int64;
    return InsertKind::Int32;
}

// The inserts a text uses within the bound, with the kind of each argument;
// false when one of them is malformed.
bool CollectInsertKinds(const char16_t* text, DWORD bound,
                        std::array<InsertKind, kMaxInserts + 1>& kinds, DWORD& highest) {
    highest = 0;
    for (const char16_t* at = text; *at; ++at) {
        if (*at != u'%') continue;
        if (at[1] == 0) break;
        if (at[1] < u'1' || at[1] > u'9') {
            ++at;
            continue;
        }
        InsertRef ref = ParseInsert(at + 1);
        at = ref.end - 1;
        size_t stars = StarCount(ref.spec);
        DWORD last = ref.number + DWORD(stars);
        if (last > bound || last > kMaxInserts) continue;
        if (!ref.wellFormed) return false;
        for (size_t i = 0; i < stars; ++i) kinds[ref.number + i] = InsertKind::Int32;
        kinds[last] = KindOfSpec(ref.spec);
        if (last > highest) highest = last;
    }
    return true;
}

// The values of one insert and those after it; zero past the last one.
class InsertArguments final : public PrintArgumentSource {
public:
    InsertArguments(const InsertValue* values, size_t first) : values_(values), next_(first) {}
    int32_t Int32() override { return int32_t(Next().bits); }
    int64_t Int64() override { return int64_t(Next().bits); }
    double Real() override { return Next().real; }
    const void* Pointer() override { return reinterpret_cast<const void*>(uintptr_t(Next().bits)); }

private:
    InsertValue Next() { return next_ <= kMaxInserts ? values_[next_++] : InsertValue{}; }

    const InsertValue* values_;
    size_t next_;
};

// Where the argument values come from.
struct ArgumentSupply {
    va_list* list = nullptr;
    const uintptr_t* array = nullptr;
    DWORD count = 0;
};

bool FetchValues(const ArgumentSupply& supply, const std::array<InsertKind, kMaxInserts + 1>& kinds,
                 DWORD highest, std::array<InsertValue, kMaxInserts + 1>& values) {
    for (DWORD n = 1; n <= highest; ++n) {
        InsertKind kind = kinds[n];
        if (supply.array) {
            if (kind == InsertKind::Real) return false;
            values[n].bits = supply.array[n - 1];
            continue;
        }
        switch (kind) {
        case InsertKind::Int32: values[n].bits = uint32_t(va_arg(*supply.list, int32_t)); break;
        case InsertKind::Real: values[n].real = va_arg(*supply.list, double); break;
        case InsertKind::Int64: values[n].bits = uint64_t(va_arg(*supply.list, int64_t)); break;
        default: values[n].bits = uintptr_t(va_arg(*supply.list, void*)); break;
        }
    }
    return true;
}

// False when the message would outgrow its limit.
bool AppendInsert(std::u16string& out, const InsertRef& ref, const InsertValue* values) {
    std::u16string format = u"%" + ref.spec;
    BoundedSink<char16_t> measure;
    InsertArguments measureArguments(values, ref.number);
    FormatPrint(measure, format.c_str(), measureArguments);
    if (out.size() + measure.count > kMaxMessageLength) return false;
    size_t start = out.size();
    out.resize(start + measure.count);
    BoundedSink<char16_t> sink{out.data() + start, measure.count};
    InsertArguments arguments(values, ref.number);
    FormatPrint(sink, format.c_str(), arguments);
    return true;
}

// The escape after "%" (not a digit 1-9); false for %0, which ends the text.
bool AppendEscape(std::u16string& out, char16_t unit) {
    switch (unit) {
    case u'0': return false;
    case u'n': out += u"\r\n"; return true;
    case u'r': out += u'\r'; return true;
    case u't': out += u'\t'; return true;
    default: out += unit; return true;
    }
}

// Regular line breaks of the text under a maximum width of 0xFF: blanks.
void AppendTextUnit(std::u16string& out, const char16_t*& at, DWORD width) {
    if (width != FORMAT_MESSAGE_MAX_WIDTH_MASK || (*at != u'\r' && *at != u'\n')) {
        out += *at;
        return;
    }
    if (at[0] == u'\r' && at[1] == u'\n') ++at;
    out += u' ';
}

std::u16string WrapLines(const std::u16string& text, size_t width) {
    std::u16string out;
    size_t lineStart = 0;
    for (char16_t unit : text) {
        out += unit;
        if (unit == u'\n') {
            lineStart = out.size();
            continue;
        }
        if (out.size() - lineStart <= width) continue;
        size_t blank = out.find_last_of(u' ', out.size() - 1);
        if (blank != std::u16string::npos && blank > lineStart) {
            out.replace(blank, 1, u"\r\n");
            lineStart = blank + 2;
        } else {
            out.insert(out.size() - 1, u"\r\n");
            lineStart = out.size() - 1;
        }
    }
    return out;
}

enum class RenderResult { Done, BadText, TooLong };

RenderResult Render(const char16_t* text, DWORD flags, const ArgumentSupply& supply,
                    std::u16string& out) {
    bool ignoreInserts = flags & FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD bound = ignoreInserts || (!supply.list && !supply.array) ? 0 : supply.count;
    std::array<InsertKind, kMaxInserts + 1> kinds{};
    std::array<InsertValue, kMaxInserts + 1> values{};
    DWORD highest = 0;
    if (!CollectInsertKinds(text, bound, kinds, highest)) return RenderResult::BadText;
    if (!FetchValues(supply, kinds, highest, values)) return RenderResult::BadText;
    DWORD width = flags & FORMAT_MESSAGE_MAX_WIDTH_MASK;
    for (const char16_t* at = text; *at; ++at) {
        if (*at != u'%') {
            AppendTextUnit(out, at, width);
            continue;
        }
        if (!at[1]) {
            out += u'%';
            break;
        }
        if (at[1] < u'1' || at[1] > u'9') {
            if (!AppendEscape(out, *++at)) break;
            continue;
        }
        InsertRef ref = ParseInsert(at + 1);
        DWORD last = ref.number + DWORD(StarCount(ref.spec));
        if (last > bound || last > kMaxInserts)
            out.append(at, ref.end);
        else if (!AppendInsert(out, ref, values.data()))
            return RenderResult::TooLong;
        at = ref.end - 1;
        if (out.size() > kMaxMessageLength) return RenderResult::TooLong;
    }
    if (width != 0 && width != FORMAT_MESSAGE_MAX_WIDTH_MASK) out = WrapLines(out, width);
    return out.size() > kMaxMessageLength ? RenderResult::TooLong : RenderResult::Done;
}

// The system's texts are French.
bool IsSystemLanguage(DWORD languageId) {
    LANGID lang = LANGID(languageId);
    return languageId == 0 || lang == MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT) ||
           lang == MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT) || PRIMARYLANGID(lang) == LANG_FRENCH;
}

const char16_t* MessageSource(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId) {
    if (flags & FORMAT_MESSAGE_FROM_STRING) {
        if (!source) SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<const char16_t*>(source);
    }
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM)) {
        SetLastError(flags & FORMAT_MESSAGE_FROM_HMODULE ? ERROR_RESOURCE_TYPE_NOT_FOUND
                                                         : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!IsSystemLanguage(languageId)) {
        SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
        return nullptr;
    }
    // An HRESULT of a Windows error code has the text of that code.
    DWORD code = (messageId & 0xFFFF0000u) == 0x80070000u ? messageId & 0xFFFF : messageId;
    const char16_t* text = SystemMessageText(code);
    if (!text) SetLastError(ERROR_MR_MID_NOT_FOUND);
    return text;
}

DWORD Deliver(const std::u16string& text, DWORD flags, LPWSTR buffer, DWORD size) {
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        auto* target = reinterpret_cast<LPWSTR*>(buffer);
        if (text.empty()) return 0;
        size_t units = text.size() + 1 > size ? text.size() + 1 : size;
        auto* block = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, units * sizeof(char16_t)));
        if (!block) return 0;
        std::memcpy(block, text.c_str(), (text.size() + 1) * sizeof(char16_t));
        *target = block;
        return DWORD(text.size());
    }
    if (text.empty()) {
        if (size > 0) buffer[0] = 0;
        return 0;
    }
    if (text.size() + 1 > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return DWORD(text.size());
}

DWORD FormatWith(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                 DWORD size, const ArgumentSupply& supply) {
    if ((flags & ~kKnownFlags) || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) *reinterpret_cast<LPWSTR*>(buffer) = nullptr;
    const char16_t* text = MessageSource(flags, source, messageId, languageId);
    if (!text) return 0;
    std::u16string out;
    RenderResult result = Render(text, flags, supply, out);
    if (result != RenderResult::Done) {
        SetLastError(result == RenderResult::TooLong ? ERROR_MORE_DATA : ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Deliver(out, flags, buffer, size);
}

}  // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* arguments) {
    return FormatMessageCountedW(flags, source, messageId, languageId, buffer, size, arguments,
                                 kMaxInserts);
}

DWORD FormatMessageCountedW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                            LPWSTR buffer, DWORD size, va_list* arguments, DWORD argumentCount) {
    ArgumentSupply supply;
    if (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY)
        supply.array = reinterpret_cast<const uintptr_t*>(arguments);
    else
        supply.list = arguments;
    supply.count = argumentCount;
    return FormatWith(flags, source, messageId, languageId, buffer, size, supply);
}

DWORD FormatMessageArrayW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                          LPWSTR buffer, DWORD size, const uintptr_t* arguments,
                          DWORD argumentCount) {
    ArgumentSupply supply;
    supply.array = arguments;
    supply.count = argumentCount;
    return FormatWith(flags | FORMAT_MESSAGE_ARGUMENT_ARRAY, source, messageId, languageId, buffer,
                      size, supply);
}
