// What writes one kind of page-object output: HTML, PDF or PCL 5. The page
// object hands it the document, the page format and the elements in order.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "abi/page_object.h"
#include "vm/page_object/page_element.h"

namespace vm {

// The document as the writers see it.
struct PageDocument {
    std::string hostPath;          // the output file on the host
    std::u16string devicePath;     // the same as the destination gave it
    std::string hostFolder;        // the output's folder on the host
    bool styleSheets = false;
    uint32_t background = 0xFFFFFF;
    std::u16string imagePrefix;
    std::u16string target;         // delivery target, empty for none
};

// The page size and margins, in micrometres.
struct PageGeometry {
    int32_t width = 210000;
    int32_t height = 297000;
    bool landscape = false;
    int32_t margins[4] = {};       // top, bottom, left, right as SetMargins gives them
};

class PageWriter {
public:
    virtual ~PageWriter() = default;
    // false with the error text set.
    virtual bool Open(const PageDocument& document) = 0;
    virtual void Add(PageElement element) = 0;
    virtual bool NewPage() = 0;
    virtual bool Finish() = 0;
    // Removes what was written.
    virtual void Discard() = 0;
    // Fills in the margins it needs (PCL); the others keep the record.
    virtual void Format(cabi::PageFormatRecord& record, const PageGeometry& geometry) {}
    const std::u16string& Error() const { return error_; }
    PageGeometry& Geometry() { return geometry_; }

protected:
    void Fail(const std::u16string& text) { error_ = text; }
    PageGeometry geometry_;
    std::u16string error_;
};

std::unique_ptr<PageWriter> NewHtmlWriter();
std::unique_ptr<PageWriter> NewPdfWriter();
std::unique_ptr<PageWriter> NewPclWriter();

}  // namespace vm
