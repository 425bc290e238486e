// The rich-text objects of rich-text controls, made by the object library
// through its gate. The library stays open while at least one control of
// the component holds such an object (one use counter for them all). On a
// platform whose code is 30 there is no object library.
#pragma once
#include <cstdint>

class CXString;

namespace cabi {
class IXVMHost;
class LibraryObject;
}  // namespace cabi

namespace report {

// A new rich-text object holding `text`, or null (the library could not
// be opened, which sets `refused`, or made no object).
cabi::LibraryObject* CreateRichTextObject(cabi::IXVMHost* host, const CXString& text, bool* refused);
void ReleaseRichTextObject(cabi::LibraryObject* object);
void RichTextSet(cabi::LibraryObject* object, const CXString& text);
void RichTextGet(cabi::LibraryObject* object, CXString& out);
// Controls holding a rich-text object now.
int32_t RichTextUseCount();
bool ObjectLibraryAvailable();

}  // namespace report
