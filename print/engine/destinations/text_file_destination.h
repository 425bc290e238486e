// TextFileDestination: prints a document as plain text. Each page is laid
// out on a grid of characters sized from the current font and written, at
// the end of the page, to "%s\%s.TXT" (the document's folder and base name)
// as UTF-16LE lines ending in CR LF, without a byte-order mark.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win_types.h"
#include "print/engine/canvas/text_grid_canvas.h"
#include "print/engine/destinations/generic_printer_destination.h"

namespace print {

class TextFileDestination : public GenericPrinterDestination {
public:
    TextFileDestination(const char16_t* name, PrintController* job);

    uint32_t ChoosePrinter() override;
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    uint32_t EndDocument() override;
    uint32_t AbortDocument(uint32_t flag) override;
    uint32_t StartPage() override;
    uint32_t EndPage() override;

    const CXString& FileName() const { return fileName_; }
    const TextPageGrid& Grid() const { return grid_; }

protected:
    ~TextFileDestination() override;
    Canvas* DrawingCanvas() override;

private:
    // The file, the grid and its canvas for the document; false when the
    // file cannot be made.
    bool Open();
    void Close();

    CXString documentName_;
    CXString fileName_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    uint32_t opened_ = 0;
    std::vector<char16_t> cells_;
    TextPageGrid grid_;
    TextGridCanvas* gridCanvas_ = nullptr;
};

}  // namespace print
