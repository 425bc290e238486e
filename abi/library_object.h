// LibraryObject: an object the platform's object library makes by kind
// (kind 2 is a rich-text object), with numbered properties, called by
// slot. Texts are UTF-16; a text answer stays valid until the next call on
// the object.
#pragma once
#include <cstdint>

namespace cabi {

class LibraryObject {
public:
    virtual int32_t AddRef() = 0;                                              // 1
    virtual int32_t Release() = 0;                                             // 2
    virtual uint32_t SetIntegerProperty(uint32_t property, int32_t value) = 0; // 3
    virtual uint32_t SetTextProperty(uint32_t property, const char16_t* text) = 0;  // 4
    virtual const char16_t* GetTextProperty(uint32_t property) = 0;            // 5
};

// The object library's export that makes an object of a kind (null when
// it makes none).
using CreateLibraryObjectFn = LibraryObject* (*)(uint32_t kind);
inline constexpr const char* kCreateLibraryObject = "OBJ_pCreateObject";

}  // namespace cabi
