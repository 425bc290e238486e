#include "vm/xml/xml_document_object.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "abi/vm_xml_document.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

// Documents from text: no network, no entity expansion, no DTD loading.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

const xmlChar* X(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

class Content;

class Element final : public cabi::VMXmlElement {
public:
    explicit Element(xmlNodePtr node) : node_(node) {}
    void Release() override { delete this; }
    cabi::VMXmlElement* AddChild(const char16_t* name, const char16_t* text, uint32_t) override {
        const std::string n = Utf8(name), t = Utf8(text);
        if (n.empty()) return nullptr;
        xmlNodePtr child = xmlNewTextChild(node_, nullptr, X(n), text ? X(t) : nullptr);
        return child ? new Element(child) : nullptr;
    }
    cabi::VMXmlContent* Content() override;

private:
    xmlNodePtr node_;
};

class Content final : public cabi::VMXmlContent {
public:
    explicit Content(xmlNodePtr element) : element_(element) {}
    void Release() override { delete this; }
    cabi::VMXmlElement* ElementByName(const char16_t* name) override {
        const std::string n = Utf8(name);
        for (xmlNodePtr child = element_->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && !xmlStrcmp(child->name, X(n))) return new Element(child);
        return nullptr;
    }
    const char16_t* Text() override {
        bool any = false;
        std::string text;
        for (xmlNodePtr child = element_->children; child; child = child->next) {
            if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE) continue;
            any = true;
            if (child->content) text += reinterpret_cast<const char*>(child->content);
        }
        if (!any) return nullptr;
        text_ = Utf16(text.data(), int(text.size()));
        return text_.c_str();
    }

private:
    xmlNodePtr element_;
    std::u16string text_;
};

cabi::VMXmlContent* Element::Content() { return node_->children ? new vm::Content(node_) : nullptr; }

class Document final : public cabi::VMXmlDocument {
public:
    ~Document() { Drop(); }
    void Release() override { delete this; }
    uint32_t NewDocument() override {
        Drop();
        doc_ = xmlNewDoc(X("1.0"));
        return doc_ != nullptr;
    }
    cabi::VMXmlElement* CreateRoot(const char16_t* name, uint32_t, uint32_t) override {
        const std::string n = Utf8(name);
        if (!doc_ || n.empty()) return nullptr;
        xmlNodePtr root = xmlNewDocNode(doc_, nullptr, X(n), nullptr);
        if (!root) return nullptr;
        xmlDocSetRootElement(doc_, root);
        return new Element(root);
    }
    cabi::VMXmlElement* DocumentElement() override {
        xmlNodePtr root = doc_ ? xmlDocGetRootElement(doc_) : nullptr;
        return root ? new Element(root) : nullptr;
    }
    uint32_t Serialise(char16_t** text, uint32_t, const char16_t* encoding, uint32_t, uint32_t, uint32_t) override {
        if (!text) return 0;
        *text = nullptr;
        if (!doc_) return 0;
        xmlChar* bytes = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc_, &bytes, &size, Utf8(encoding).c_str(), 1);
        if (!bytes) return 0;
        // The bytes are the declared encoding's; ISO-8859-1 bytes are the
        // first 256 code units.
        auto* out = new char16_t[size_t(size) + 1];
        for (int i = 0; i < size; ++i) out[i] = char16_t(static_cast<unsigned char>(bytes[i]));
        out[size] = 0;
        xmlFree(bytes);
        *text = out;
        return 1;
    }
    void FreeText(char16_t* text) override { delete[] text; }
    uint32_t LoadFromText(const char16_t* text, uint32_t, uint32_t, uint32_t length) override {
        Drop();
        if (!text) return 0;
        const std::string bytes = Utf8(text, int(length));
        doc_ = xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, "UTF-8", kParseOptions);
        return doc_ != nullptr;
    }

private:
    void Drop() {
        if (doc_) xmlFreeDoc(doc_);
        doc_ = nullptr;
    }
    xmlDocPtr doc_ = nullptr;
};

}  // namespace

cabi::VMXmlDocument* NewXmlDocument() { return new Document(); }

}  // namespace vm
