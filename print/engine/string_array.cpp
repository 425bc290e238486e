/*
 * Stores pointers to heap strings in the slots of an untyped base array and adds the ownership the
 * base knows nothing of. Additions go through InsertAt, which makes a new string, and the removing
 * and replacing methods delete the old string before its slot is dropped or overwritten. Sorting
 * and searching look through the pointers at the text.
 */
#include "print/engine/string_array.h"

#include <cstdlib>
#include <new>
#include <string_view>

#include "frame/text/xstring.h"
#include "platform/text/char_case.h"

namespace print {
namespace {

constexpr int32_t kGrowthStep = 1;
constexpr int32_t kSpareLimit = 30;

// The sort passes the address of a slot, and the slot holds a CXString pointer, hence the two
// steps to the text.
const char16_t* TextOf(const void* element) { return (*static_cast<CXString* const*>(element))->GetText(); }

// Compares code units, not alphabetical order: "Z" (0x5A) comes before "a" (0x61).
int Compare(const char16_t* a, const char16_t* b) { return std::u16string_view(a).compare(b); }

int Ascending(const void* a, const void* b) { return Compare(TextOf(a), TextOf(b)); }
int Descending(const void* a, const void* b) { return Compare(TextOf(b), TextOf(a)); }
int NoCase(const void* a, const void* b) { return _wcsicmp(TextOf(a), TextOf(b)); }

}  // namespace

CXStringArray::CXStringArray() : CXArray(sizeof(CXString*), kGrowthStep, kSpareLimit) {}

CXStringArray::~CXStringArray() { RemoveAll(); }

int32_t CXStringArray::AddAll(const CXStringArray& other) {
    for (int32_t i = 0; i < other.Count(); ++i) Add(other.Element(i)->GetText());
    return Count();
}

int32_t CXStringArray::Add(const char16_t* text) { return InsertAt(text, Count()); }

int32_t CXStringArray::AddString(const CXString& string) { return Add(string.GetText()); }

int32_t CXStringArray::InsertAt(const char16_t* text, int32_t index) {
    CXString* string = new (std::nothrow) CXString(text);
    if (!string) return Count();
    // An index at or past the end appends, and a negative one inserts at the front, so no index is
    // rejected.
    if (index >= Count()) Append(&string);
    else CXArray::InsertAt(&string, index < 0 ? 0 : index);
    return Count();
}

int32_t CXStringArray::InsertString(const CXString& string, int32_t index) { return InsertAt(string.GetText(), index); }

void CXStringArray::SetAt(const char16_t* text, int32_t index) {
    if (index < 0 || index >= Count()) return;
    CXString* string = new (std::nothrow) CXString(text);
    // The new string is made before the old one is deleted, so exhausted memory leaves the element
    // as it was.
    if (!string) return;
    delete Element(index);
    CXArray::SetAt(&string, index);
}

void CXStringArray::SetAtString(const CXString& string, int32_t index) { SetAt(string.GetText(), index); }

void CXStringArray::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count()) return;
    delete Element(index);
    CXArray::RemoveAt(index);
}

void CXStringArray::RemoveAll() {
    for (int32_t i = 0; i < Count(); ++i) delete Element(i);
    DropLast(Count());
}

CXString* CXStringArray::GetAt(int32_t index) const {
    return index >= 0 && index < Count() ? Element(index) : nullptr;
}

int32_t CXStringArray::Find(const char16_t* text, int32_t caseSensitive, int32_t start) const {
    for (int32_t i = start < 0 ? 0 : start; i < Count(); ++i) {
        const CXString& element = *Element(i);
        // A null text is replaced before Compare, since a string view cannot be built from null.
        if (caseSensitive ? Compare(element.GetText(), text ? text : u"") == 0 : element.EqualsNoCaseText(text))
            return i;
    }
    return -1;
}

void CXStringArray::Sort(int (*compare)(const void*, const void*)) {
    // Only the pointers move, so a CXString obtained from GetAt stays valid but may have a new
    // index. The order of strings that compare equal is unspecified, as qsort is not stable.
    if (Count() > 1) std::qsort(Buffer(), size_t(Count()), sizeof(CXString*), compare);
}

void CXStringArray::SortAscending() { Sort(Ascending); }
void CXStringArray::SortNoCase() { Sort(NoCase); }
void CXStringArray::SortDescending() { Sort(Descending); }

}  // namespace print
