// The VM's page object "PageHTML": kind 29 writes HTML, 37 PDF (cairo),
// 44 PCL 5, each page delivered to the document's target when it has one.
// Tests switch the factory off, name a journal file and count live objects;
// RAZORA_PAGE_OBJECT=off in the environment switches it off for a run.
#pragma once
#include <cstdint>
#include <string>

namespace cabi {
class PageObject;
}

namespace vm {

struct PageObjectSettings {
    // The factory answers none.
    bool refuse = false;
    // The host file the journal of records goes to; empty for none.
    std::string logPath;
};

PageObjectSettings& PageObjectConfiguration();

// A page object of kind 29, 37 or 44; null for another kind or while refused.
cabi::PageObject* NewPageObject(uint32_t kind);
int32_t LivePageObjects();

}  // namespace vm
