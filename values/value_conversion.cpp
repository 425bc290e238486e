// Conversions of a cell through the VM, the script type names, and the
// typed value inferred from a text.
#include <cstring>

#include "frame/text/locale_compare.h"
#include "frame/text/text_copy.h"
#include "values/value.h"
#include "values/value_type.h"
#include "values/vm_binding.h"

using namespace values;

namespace {

// One accepted spelling of a type and the code it stands for; two spellings may share one code.
struct TypeName {
    const char16_t* name;
    uint16_t code;
};

// In the order in which a name is tried.
constexpr TypeName kTypeNames[] = {
    {u"qnBooléen", 1},           {u"qnBoolean", 1},
    {u"qnEntierSansSigne_1", 2}, {u"qnUnsignedInt_1", 2},
    {u"qnEntierSansSigne_2", 3}, {u"qnUnsignedInt_2", 3},
    {u"qnEntierSansSigne_4", 4}, {u"qnUnsignedInt_4", 4},
    {u"qnEntierSansSigne_8", 5}, {u"qnUnsignedInt_8", 5},
    {u"qnEntier_1", 6},          {u"qnInt_1", 6},
    {u"qnEntier_2", 7},          {u"qnInt_2", 7},
    {u"qnEntier_4", 8},          {u"qnInt_4", 8},
    {u"qnEntier_8", 9},          {u"qnInt_8", 9},
    {u"qnMonétaire", 10},        {u"qnCurrency", 10},
    {u"qnRéel_4", 11},           {u"qnReal_4", 11},
    {u"qnRéel_8", 12},           {u"qnReal_8", 12},
    {u"qnChaîne", 18},           {u"qnString", 18},
    {u"qnDate", 24},
    {u"qnHeure", 25},            {u"qnTime", 25},
    {u"qnDateHeure", 26},        {u"qnDateTime", 26},
    {u"qnDurée", 27},            {u"qnDuration", 27},
    {u"qnChaîneBinaire", 28},    {u"qnBinaryString", 28},
};

// Case and non-spacing marks ignored.
constexpr uint32_t kNameCompareFlags = 3;
constexpr uint32_t kIgnoreCase = 1;

// The heap copy InferFromText works on.
struct TextCopy {
    char16_t* text;
    explicit TextCopy(const char16_t* source) : text(frame::pDupText(source ? source : u"")) {}
    ~TextCopy() { frame::FreeText(text); }
    TextCopy(const TextCopy&) = delete;
    TextCopy& operator=(const TextCopy&) = delete;
};

// The text goes in as type 18 first because ConvertTo works on what the cell already holds. Any
// nonzero status counts as failure, even one below 100, after which the cell has already changed
// type; InferFromText then stores into the cell again on whichever path it takes.
bool StoreAndConvert(CXValue* cell, const char16_t* text, uint16_t code) {
    CXValue::SetType18(cell, text);
    return CXValue::ConvertTo(cell, code) == 0;
}

bool SameText(const char16_t* a, const char16_t* b) { return frame::nCompareText(a, b, kIgnoreCase) == 0; }

char16_t* LastComma(char16_t* text) {
    char16_t* comma = nullptr;
    for (char16_t* p = text; *p; ++p)
        if (*p == u',') comma = p;
    return comma;
}

enum class NumberScan { NotNumber, Integer, Real, Nothing };

// Looks at the characters and not at their order, so "1-2" scans as Integer and a lone "e" as
// Real; the conversion that follows decides whether the text really is a number. A space or a
// comma gives NotNumber, an empty text Nothing.
NumberScan ScanNumber(const char16_t* text) {
    bool real = false;
    bool digitOrSign = false;
    for (const char16_t* p = text; *p; ++p) {
        if ((*p >= u'0' && *p <= u'9') || *p == u'+' || *p == u'-') digitOrSign = true;
        else if (*p == u'.' || *p == u'E' || *p == u'e') real = true;
        else return NumberScan::NotNumber;
    }
    if (real) return NumberScan::Real;
    return digitOrSign ? NumberScan::Integer : NumberScan::Nothing;
}

}  // namespace

// Returns 0 both for null and for an unknown name, so 0 can serve callers as "no type". With marks
// ignored, "qnduree" finds 27.
uint16_t CXValue::TypeFromName(const char16_t* name) {
    if (!name) return 0;
    for (const TypeName& entry : kTypeNames)
        if (frame::nCompareText(name, entry.name, kNameCompareFlags) == 0) return entry.code;
    return 0;
}

uint32_t CXValue::ConvertTo(CXValue* cell, uint16_t wanted) {
    if (wanted == cell->Type()) return 0;
    alignas(8) uint8_t buffer[24] = {};
    // The result goes to a separate buffer because the source payload must stay intact until the
    // conversion has succeeded. A status of 100 or more leaves the cell as it was; a lower nonzero
    // one still converts it and is passed on.
    uint32_t status = Convert(cell->payload, cell->Type(), buffer, wanted);
    if (status >= 100) return status;
    // Saved before the type changes and put back after SetNative, so the cell keeps its own copied
    // flags through the conversion.
    uint16_t flags = cell->code & kCopiedFlags;
    SetType(cell, wanted, 0);
    const void* native = buffer;
    // For these two types the buffer holds a pointer, and SetNative expects that pointer itself,
    // not the address of the buffer.
    if (wanted == 13 || wanted == 18) std::memcpy(&native, buffer, sizeof(native));
    cell->type->SetNative(cell, native);
    cell->code = uint16_t((cell->code & ~kCopiedFlags) | flags);
    FinishConversion(buffer, wanted);
    return status;
}

// The first rule that fits wins: type suffix, number, truth word, quoted text, plain text.
// "12,qnInt_2" becomes a type 7 value from "12"; "3,14" has no type name after its comma and is no
// number to ScanNumber, so it stays text.
uint16_t CXValue::InferFromText(const char16_t* text, CXValue* cell) {
    TextCopy copy(text);
    if (!copy.text) {
        SetType18(cell, nullptr);
        return 18;
    }
    if (char16_t* comma = LastComma(copy.text)) {
        if (uint16_t named = TypeFromName(comma + 1)) {
            *comma = 0;
            if (StoreAndConvert(cell, copy.text, named)) return named;
        }
    }
    NumberScan scan = ScanNumber(copy.text);
    if (scan == NumberScan::Real && StoreAndConvert(cell, copy.text, 12)) return 12;
    if (scan == NumberScan::Integer && StoreAndConvert(cell, copy.text, 8)) return 8;
    if (SameText(copy.text, u"VRAI") || SameText(copy.text, u"TRUE")) {
        SetType1(cell, 1);
        return 1;
    }
    if (SameText(copy.text, u"FAUX") || SameText(copy.text, u"FALSE")) {
        SetType1(cell, 0);
        return 1;
    }
    size_t length = size_t(frame::TextLength(copy.text));
    // The minimum of two keeps a lone quote from counting as both the opening and the closing one.
    if (length >= 2 && copy.text[0] == u'"' && copy.text[length - 1] == u'"') {
        copy.text[length - 1] = 0;
        SetType18(cell, copy.text + 1);
        return 18;
    }
    SetType18(cell, copy.text);
    return 18;
}
