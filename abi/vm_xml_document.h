// VMXmlDocument: the VM's "XMLDoc" object (proxy 1, component 4, kind 8),
// with its elements and their contents; called by slot. Texts are UTF-16;
// a serialised text is freed through the document.
#pragma once
#include <cstdint>

namespace cabi {

class VMXmlContent;

class VMXmlElement {
public:
    virtual void Release() = 0;
    // The new child, with its own reference; null on failure.
    virtual VMXmlElement* AddChild(const char16_t* name, const char16_t* text, uint32_t flags) = 0;
    // What the element holds, or null when it holds nothing.
    virtual VMXmlContent* Content() = 0;
};

class VMXmlContent {
public:
    virtual void Release() = 0;
    // The first element of that name, or null.
    virtual VMXmlElement* ElementByName(const char16_t* name) = 0;
    // The text held, or null when there is none; it lives as long as the
    // content.
    virtual const char16_t* Text() = 0;
};

class VMXmlDocument {
public:
    virtual void Release() = 0;
    virtual uint32_t NewDocument() = 0;
    virtual VMXmlElement* CreateRoot(const char16_t* name, uint32_t a, uint32_t b) = 0;
    virtual VMXmlElement* DocumentElement() = 0;
    // The document as text with that encoding declared; non-zero and a text
    // to free with FreeText on success.
    virtual uint32_t Serialise(char16_t** text, uint32_t a, const char16_t* encoding, uint32_t b, uint32_t c,
                               uint32_t d) = 0;
    virtual void FreeText(char16_t* text) = 0;
    virtual uint32_t LoadFromText(const char16_t* text, uint32_t a, uint32_t b, uint32_t length) = 0;
};

}  // namespace cabi
