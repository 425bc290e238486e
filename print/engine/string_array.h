// CXStringArray: a dynamic array of owned heap strings (one pointer per
// element), growing one element at a time and keeping its capacity. The
// array deletes the strings it replaces or removes.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"

class CXString;

namespace print {

class CXStringArray : public CXArray {
public:
    CXStringArray();
    ~CXStringArray() override;

    int32_t AddAll(const CXStringArray& other);
    // The new count; nothing is added when memory is exhausted.
    int32_t Add(const char16_t* text);
    int32_t AddString(const CXString& string);
    int32_t InsertAt(const char16_t* text, int32_t index);
    int32_t InsertString(const CXString& string, int32_t index);
    void SetAt(const char16_t* text, int32_t index);
    void SetAtString(const CXString& string, int32_t index);
    void RemoveAt(int32_t index);
    // Count 0; the capacity stays.
    void RemoveAll();
    // Null outside 0 to count - 1.
    CXString* GetAt(int32_t index) const;
    // From `start`, exactly or ignoring case and accents; -1 when absent.
    int32_t Find(const char16_t* text, int32_t caseSensitive, int32_t start) const;
    void SortAscending();
    void SortNoCase();
    void SortDescending();

private:
    CXString* Element(int32_t index) const { return *static_cast<CXString**>(At(index)); }
    void Sort(int (*compare)(const void*, const void*));
};

}  // namespace print
