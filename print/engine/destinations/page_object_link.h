// The link of a page-description destination to its page object "PageHTML",
// made through the VM's create-object service for one document. When the
// VM gives none, a stop-icon box with the destination's two messages goes
// over the job's window, and the link stays empty for that document.
#pragma once
#include <cstdint>

namespace cabi {
class PageObject;
}

namespace print {

class PrintController;

struct PageObjectKind {
    uint32_t kind;            // 29 HTML, 37 PDF, 44 PCL
    uint32_t textMessage;     // of the box when there is no page object
    uint32_t captionMessage;
};

class PageObjectLink {
public:
    PageObjectLink() = default;
    PageObjectLink(const PageObjectLink&) = delete;
    PageObjectLink& operator=(const PageObjectLink&) = delete;
    ~PageObjectLink() { Release(); }

    // Null, after the box, when the VM makes none.
    cabi::PageObject* Create(PrintController* job, const PageObjectKind& kind);
    cabi::PageObject* get() const { return page_; }
    explicit operator bool() const { return page_ != nullptr; }
    // A cancelled document: its output is dropped once it has begun.
    void DiscardOutput();
    void Release();

private:
    cabi::PageObject* page_ = nullptr;
};

}  // namespace print
