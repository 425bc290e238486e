#include "frame/errors/error_items.h"
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "frame/messages/printf_signature.h"
#include "frame/text/xstring.h"

namespace {

constexpr uint32_t kLeaveOutMessageHeading = 1u << 30;
constexpr uint32_t kLeaveOutAbsent = 1u << 31;

constexpr char16_t kChainRule[] = u"--------------------------------------";

// Dump headings by message number.
enum : uint32_t {
    kModule = 28842, kNoModule = 28843, kContext = 28844, kLocation = 28845, kDetail = 28846,
    kStatusNone = 28847, kStatusWarning = 28848, kStatusError = 28849, kStatusFatal = 25311,
    kStatusOther = 28850, kIdentifier = 28851, kSecondary = 28852, kSystemCode = 28853,
    kNoSystemCode = 28854, kSystemText = 28855, kNoSystemText = 28856, kMessage = 28857,
    kNoMessage = 28858, kDebug = 28859, kNoDebug = 28860, kItems = 28861, kNoItems = 28862,
    kDisplayCode = 28863, kNoDisplayCode = 28864, kChained = 28865,
};

// The heading's text used as a printf format for the values; a text whose
// conversions do not match the values is written as it stands.
template <typename... Args>
CXString Heading(uint32_t number, const char* kinds, Args... values) {
    CXString text;
    frame::bGetMessageString(number, text);
    if (sizeof...(Args) == 0 || !frame::PrintfFormatMatches(text.GetText(), kinds)) return text;
    return CXString::FromFormat(text.GetText(), values...);
}

class DumpWriter {
public:
    explicit DumpWriter(uint32_t mask) : mask_(mask) {}

    bool Wants(int bit) const { return mask_ & (1u << bit); }
    // The heading of an absent part, unless those are left out.
    void Absent(uint32_t number) {
        if (!(mask_ & kLeaveOutAbsent)) Section(Heading(number, ""));
    }
    void Section(const CXString& text) {
        if (text.IsEmpty()) return;
        if (!out_.IsEmpty()) out_.Append(u"\r\n\r\n");
        out_.Append(text.GetText());
    }
    CXString& Out() { return out_; }

private:
    uint32_t mask_;
    CXString out_;
};

CXString Lines(CXString first, const char16_t* second) {
    first.Append(u"\r\n");
    first.Append(second);
    return first;
}

CXString ItemLine(uint32_t kind, const void* value) {
    const frame::ItemKind* info = frame::FindItemKind(kind);
    switch (info->value) {
    case frame::ItemValue::Text:
        return CXString::FromFormat(info->dumpLine, *static_cast<const char16_t* const*>(value));
    case frame::ItemValue::Number:
        return CXString::FromFormat(info->dumpLine, *static_cast<const int32_t*>(value));
    case frame::ItemValue::Number64:
        return CXString::FromFormat(info->dumpLine, *static_cast<const int64_t*>(value));
    case frame::ItemValue::Object:
        return CXString::FromFormat(info->dumpLine, *static_cast<void* const*>(value));
    case frame::ItemValue::NumberNoDump: break;
    }
    return CXString();
}

uint32_t StatusHeading(uint32_t status) {
    switch (status) {
    case 1: return kStatusNone;
    case 2: return kStatusWarning;
    case 3: return kStatusError;
    case 4: return kStatusFatal;
    default: return kStatusOther;
    }
}

}  // namespace

void CXError::DumpError(CXString& target, uint32_t mask) const {
    DumpWriter dump(mask);
    if (dump.Wants(0)) {
        if (pszModuleName) dump.Section(Heading(kModule, "ss", GetModuleName(), GetModuleVersion()));
        else dump.Absent(kNoModule);
    }
    if (dump.Wants(1) && (pszLocationB || pszDetail)) {
        CXString context = Heading(kContext, "");
        if (pszLocationB)
            context = Lines(context, Heading(kLocation, "sdd", GetLocationB(), uint32_t(nLocationA),
                                             uint32_t(nLocationB)).GetText());
        if (pszDetail)
            context = Lines(context, Heading(kDetail, "sd", GetDetail(), nDetail).GetText());
        dump.Section(context);
    }
    if (dump.Wants(2)) {
        const uint32_t heading = StatusHeading(nStatus);
        dump.Section(heading == kStatusOther ? Heading(heading, "d", nStatus) : Heading(heading, ""));
    }
    if (dump.Wants(3)) dump.Section(Heading(kIdentifier, "d", nErrorId));
    if (dump.Wants(4)) dump.Section(Heading(kSecondary, "d", nSecondaryCode));
    if (dump.Wants(5)) {
        if (nSystemError) dump.Section(Heading(kSystemCode, "d", nSystemError));
        else dump.Absent(kNoSystemCode);
    }
    if (dump.Wants(6)) {
        if (pszSystemError) dump.Section(Lines(Heading(kSystemText, ""), pszSystemError));
        else dump.Absent(kNoSystemText);
    }
    if (dump.Wants(7)) {
        if (pszMessage && *pszMessage)
            dump.Section((mask & kLeaveOutMessageHeading) ? CXString(pszMessage)
                                                          : Lines(Heading(kMessage, ""), pszMessage));
        else dump.Absent(kNoMessage);
    }
    if (dump.Wants(8)) {
        if (pszDebug && *pszDebug) dump.Section(Lines(Heading(kDebug, ""), pszDebug));
        else dump.Absent(kNoDebug);
    }
    if (dump.Wants(9)) {
        if (aItems.Count()) {
            CXString items = Heading(kItems, "");
            for (int32_t i = 0; i < aItems.Count(); ++i) {
                const auto* item = static_cast<const CXErrorItem*>(aItems.At(i));
                items = Lines(items, ItemLine(item->kind, &item->text).GetText());
            }
            dump.Section(items);
        } else {
            dump.Absent(kNoItems);
        }
    }
    if (dump.Wants(10)) {
        if (nDisplayCode) dump.Section(Heading(kDisplayCode, "d", nDisplayCode));
        else dump.Absent(kNoDisplayCode);
    }
    for (int32_t n = 1; dump.Wants(11) && n <= GetChainedCount(); ++n) {
        CXString& out = dump.Out();
        out.Append(u"\r\n\r\n\r\n");
        out.Append(kChainRule);
        out.Append(u" ");
        out.Append(Heading(kChained, "d", n).GetText());
        out.Append(u" ");
        out.Append(kChainRule);
        out.Append(u"\r\n\r\n");
        CXString chained;
        GetChainedAt(n - 1)->DumpError(chained, mask);
        out.Append(chained.GetText());
    }
    if (!dump.Out().IsEmpty()) dump.Out().Append(u"\r\n");
    target = dump.Out();
}
