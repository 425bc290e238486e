/*
 * Prints a document as plain text: drawing goes to a grid of characters, and each finished page is
 * written out from it. StartDocument only notes the name; the first StartPage opens the file,
 * sizes the grid and puts a grid canvas in front of the real one. grid_.chars points into cells_
 * and the grid canvas holds the address of grid_, so Open sets the three up together and Close
 * takes them down together.
 */
#include "print/engine/destinations/text_file_destination.h"

#include <algorithm>

#include "frame/files/file_system.h"
#include "frame/messages/message_text.h"
#include "frame/platform_helpers/mul_div.h"
#include "platform/files/file_api.h"
#include "print/engine/destination_factory.h"
#include "print/engine/fonts/font_description.h"
#include "print/engine/print_controller.h"

namespace print {
namespace {

constexpr uint32_t kOpeningDocument = 1935;
constexpr char16_t kLineEnd[] = u"\r\n";

// The units in little-endian order, low byte first.
void AppendUnits(std::vector<uint8_t>& bytes, const char16_t* units, size_t count) {
    // The old size is taken as an offset, since the resize may move the storage. U+20AC goes out
    // as the bytes AC 20.
    const size_t at = bytes.size();
    bytes.resize(at + 2 * count);
    uint8_t* out = bytes.data() + at;
    for (size_t i = 0; i < count; ++i) {
        out[2 * i] = uint8_t(units[i] & 0xFF);
        out[2 * i + 1] = uint8_t(units[i] >> 8);
    }
}

}  // namespace

TextFileDestination::TextFileDestination(const char16_t* name, PrintController* job)
    : GenericPrinterDestination(name, job, 0) {
    kind_ = kTextFileKind;
}

TextFileDestination::~TextFileDestination() {
    Close();
    // The file is opened without sharing, so it can be deleted only once Close has released the
    // handle. Close keeps fileName_ for this step.
    if (job_ && job_->HasError() && !fileName_.IsEmpty()) DeleteFileW(fileName_.GetText());
}

Canvas* TextFileDestination::DrawingCanvas() {
    return gridCanvas_ ? gridCanvas_ : GenericPrinterDestination::DrawingCanvas();
}

uint32_t TextFileDestination::ChoosePrinter() {
    CXString text;
    frame::bGetMessageString(kOpeningDocument, text);
    if (job_) job_->ShowPrintError(text, 0);
    return 1;
}

uint32_t TextFileDestination::StartDocument(const CXString* name, uint32_t parameter, void* openedEvent,
                                            CXString* outFile, uint32_t* outWord) {
    // Ends a document still open, so that the next StartPage opens a file under the new name.
    Close();
    documentName_ = name ? name->GetText() : u"";
    return GenericPrinterDestination::StartDocument(name, parameter, openedEvent, outFile, outWord);
}

bool TextFileDestination::Open() {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return false;
    CXString folder, base, extension;
    frame::SplitPathFolder(documentName_.GetText(), &folder, &base, &extension);
    // The format below puts in its own separator.
    if (!folder.IsEmpty()) frame::StripTrailingSeparators(folder.GetBuffer());
    if (!folder.IsEmpty() && !frame::bIsDirectory(folder.GetText()) && !frame::CreateFolderTree(folder.GetText()))
        return false;
    fileName_ = CXString::FromFormat(u"%s\\%s.TXT", folder.GetText(), base.GetText());
    file_ = CreateFileW(fileName_.GetText(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return false;

    const TEXTMETRICW metrics = FontMetrics(*canvas, CurrentFontId());
    // A zero metric counts as one unit, so that the grid has a size.
    grid_.cellWidth = std::max(frame::nMulDivRound(metrics.tmAveCharWidth, 1, 2), 1);
    grid_.cellHeight = std::max<int32_t>(metrics.tmHeight, 1);
    // With an average character width of 20 a cell is 10 wide, and paper 5000 units wide gives 500
    // columns.
    grid_.rows = std::max(frame::nMulDivRound(canvas->GetPaperHeightDevice(), 1, grid_.cellHeight), 0);
    grid_.columns = std::max(frame::nMulDivRound(canvas->GetPaperWidthDevice(), 1, grid_.cellWidth), 0);
    // Each row has one cell more than its columns, so rows lie columns + 1 apart: 60 rows of 80
    // columns take 4860 cells. EndPage must step by the same amount.
    cells_.assign(size_t(grid_.rows) * size_t(grid_.columns + 1), u'\0');
    grid_.chars = cells_.data();
    gridCanvas_ = new TextGridCanvas(canvas, &grid_);
    opened_ = 1;
    return true;
}

void TextFileDestination::Close() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    delete gridCanvas_;
    gridCanvas_ = nullptr;
    cells_.clear();
    grid_ = TextPageGrid{};
    opened_ = 0;
}

uint32_t TextFileDestination::StartPage() {
    if (!opened_ && !Open()) return 0;
    // Zero marks an unused cell; without this the last page's characters would show through.
    std::fill(cells_.begin(), cells_.end(), u'\0');
    return GenericPrinterDestination::StartPage();
}

uint32_t TextFileDestination::EndPage() {
    if (opened_) {
        // The page goes to the file in one write.
        std::vector<uint8_t> bytes;
        bytes.reserve(size_t(grid_.rows) * size_t(grid_.columns + 2) * 2);
        for (int32_t row = 0; row < grid_.rows; ++row) {
            const char16_t* line = grid_.chars + size_t(row) * size_t(grid_.columns + 1);
            // A row ends at its first zero cell. An empty row still gives a line end, so every
            // page has grid_.rows lines.
            AppendUnits(bytes, line, size_t(std::find(line, line + grid_.columns, u'\0') - line));
            AppendUnits(bytes, kLineEnd, 2);
        }
        DWORD written = 0;
        // A short write counts as a failure too, and the base class then does not end the page. A
        // grid without rows writes nothing.
        if (!bytes.empty() &&
            (!WriteFile(file_, bytes.data(), DWORD(bytes.size()), &written, nullptr) || written != bytes.size()))
            return 0;
    }
    return GenericPrinterDestination::EndPage();
}

uint32_t TextFileDestination::EndDocument() {
    Close();
    return GenericPrinterDestination::EndDocument();
}

uint32_t TextFileDestination::AbortDocument(uint32_t flag) {
    Close();
    return GenericPrinterDestination::AbortDocument(flag);
}

}  // namespace print
