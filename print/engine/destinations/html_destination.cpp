/*
 * Runs an HTML document from start to end and supplies the names and measures it needs.
 * StartDocument only notes the output name and creates the page object; the first StartPage builds
 * the path and opens the file, and later ones ask for a new page. An empty outputFile_ is what
 * marks a document not yet opened, while an empty page_ means none is under way. EndDocument
 * finishes the file, releases the page object and deletes the temporary files that
 * NewImageFileName collected. Measuring goes through the generic printer's canvas.
 */
#include "print/engine/destinations/html_destination.h"

#include <cmath>

#include "frame/files/file_system.h"
#include "frame/messages/message_format.h"
#include "frame/messages/message_text.h"
#include "platform/files/file_api.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/file_functions.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

enum Message : uint32_t {
    kOpeningDocument = 1935,
    kUndeletableOutput = 4039,
    kNoHtmlPageObject = 2269,
    kHtmlCaption = 2270,
};
constexpr PageObjectKind kHtmlPageObject{cabi::kPageObjectHtml, kNoHtmlPageObject, kHtmlCaption};
constexpr int32_t kPathLimit = 260;
constexpr int32_t kImageNameTries = 5;
// Characters no file name may hold, replaced in this order.
constexpr char16_t kForbiddenInNames[] = u"\\/:*?\"<>|";
constexpr int32_t kHtmlKinds[] = {3, 4, 5, 11};
// Hundredths of an inch in a millimetre, 100 / 25.4, so 25.4 mm make 100 page units.
constexpr double kUnitsPerMm = 3.937007874015748;

// Case is ignored because Windows file names do not depend on it: ".htm" counts as ".HTM".
bool SameText(const std::u16string& a, const std::u16string& b) {
    return CXString(a.c_str()).EqualsNoCaseText(b.c_str()) != 0;
}

}  // namespace

HtmlDestination::HtmlDestination(const char16_t* name, PrintController* job, PrinterSettings* settings,
                                 uint32_t styleSheets, uint32_t constructionFlag)
    : GenericPrinterDestination(name, job, settings ? 1 : 0), constructionFlag_(constructionFlag) {
    if (settings) AdoptSettings(settings);
    // UsesStyleSheets and NewImageFileName read this kind later, so it has to be settled here.
    kind_ = styleSheets ? kHtmlCssKind : kHtmlKind;
}

HtmlDestination::~HtmlDestination() {
    // A page object still linked on a stopped job means EndDocument did not complete the output.
    // The images and the output are then removed, and DiscardOutput must come before the Release
    // below, which ends the link.
    if (job_ && job_->IsStopped() && page_) {
        DeleteFiles(imageFiles_);
        page_.DiscardOutput();
    }
    page_.Release();
    DeleteFiles(temporaryFiles_);
}

bool HtmlDestination::IsHtmlKind(int32_t kind) {
    for (int32_t html : kHtmlKinds)
        if (kind == html) return true;
    return false;
}

void HtmlDestination::DeleteFiles(std::vector<std::u16string>& files) {
    for (const std::u16string& file : files) frame::DeleteFileForce(file.c_str());
    // Emptying the list makes a second call harmless, as when the destructor runs after
    // EndDocument.
    files.clear();
}

CXString HtmlDestination::WithoutTrailingSeparators(const CXString& folder) {
    // StartPage and NewImageFileName put their own separator after the folder, so "C:\Out\" has to
    // become "C:\Out" first.
    std::u16string text = folder.GetText();
    while (!text.empty() && (text.back() == u'\\' || text.back() == u'/')) text.pop_back();
    return CXString(text.c_str());
}

std::u16string HtmlDestination::TemporaryFolder() {
    char16_t buffer[kPathLimit + 1] = {};
    if (!bGetTempPath(buffer, nullptr)) return u"";
    frame::StripTrailingSeparators(buffer);
    return buffer;
}

cabi::PageObject* HtmlDestination::CreatePageObject() { return page_.Create(job_, kHtmlPageObject); }

// Measures: rows and columns in their generic meaning (a zero metric
// counts as 1): rows over the measuring height, columns over the width.
int32_t HtmlDestination::GetRowCount(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    const double metric = std::max(GetFontMetric(fontId, 0), 1e-9);
    // The height limit is taken as device units and turned into mm before the division by the
    // font's metric. It is virtual, so a derived destination can count rows against another
    // height.
    const double quotient = canvas->DeviceToMm(int32_t(MeasureHeightLimit(0.0)), kVerticalAxis) / metric;
    return static_cast<int32_t>(fontId == -1 ? quotient : std::floor(quotient));
}

int32_t HtmlDestination::GetColumnCount(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    const double metric = std::max(GetFontMetric(fontId, 1), 1e-9);
    const double quotient = canvas->GetMarginAreaWidthMm() / metric;
    return static_cast<int32_t>(fontId == -1 ? quotient : std::floor(quotient));
}

// The argument is ignored: the limit is the same whatever the paper's height.
double HtmlDestination::MeasureHeightLimit(double) { return 65535.0; }

int32_t HtmlDestination::MmToPageUnits(double mm, int32_t axis, int32_t position) {
    Canvas* canvas = EnsureCanvas();
    // A position counts from the margin and gets it added; a length passes 0 and stays as it is.
    if (position && canvas)
        mm += canvas->DeviceToMm(axis == kHorizontalAxis ? canvas->GetLeftMargin() : canvas->GetTopMargin(), axis);
    const double value = mm * kUnitsPerMm;
    const double floor = std::floor(value);
    // Rounds to nearest, with an exact half going down for positive values: 3.2 mm are 12.598
    // units and give 13, 10 mm are 39.37 and give 39.
    return static_cast<int32_t>(value) + (value - floor > 0.5 ? 1 : 0);
}

// The document.

uint32_t HtmlDestination::StartDocument(const CXString* name, uint32_t, void* openedEvent, CXString*, uint32_t*) {
    // A second start while a document is under way reports success and changes nothing, not even
    // the name.
    if (page_) return 1;
    CXString title;
    frame::bGetMessageString(kOpeningDocument, title);
    documentEvent_ = openedEvent;
    outputName_ = name ? *name : CXString(u"");
    // Left empty on purpose: StartPage takes this as the sign to build the path and open the file.
    outputFile_.Empty();
    if (!CreatePageObject()) return 0;
    OpenWaitWindow(title.GetText(), 0);
    return 1;
}

cabi::PageDocumentRecord HtmlDestination::DocumentRecord() {
    cabi::PageDocumentRecord record{};
    // The caller gets a record that points into imagePrefix_ and temporaryFolder_, so both members
    // must stay unchanged while it is in use. temporaryFolder_ must be set before this method
    // runs, as StartPage does.
    record.size = sizeof(record);
    record.version = 32;
    record.styleSheets = UsesStyleSheets();
    record.one16 = 1;
    record.background = background_;
    record.one76 = 1;
    imagePrefix_ = job_ && job_->GetDocumentInfo()->mode == 0 ? job_->GetDocumentInfo()->webPath.GetText() : u"";
    record.imagePrefix = imagePrefix_.c_str();
    record.imageObject = GetMainImageObject(nullptr);
    if (IsHtmlKind(kind_) && constructionFlag_) record.flags |= 1;
    record.temporaryFolder = temporaryFolder_.c_str();
    // Called last so that a derived destination can add to or replace what was set above.
    CompleteDocumentRecord(record);
    return record;
}

void HtmlDestination::PageStarted() {
    if (documentEvent_) SetEvent(static_cast<HANDLE>(documentEvent_));
}

uint32_t HtmlDestination::StartPage() {
    if (!page_) return 0;
    if (!outputFile_.IsEmpty()) {
        const uint32_t started = page_.get()->NewPage();
        PageStarted();
        return started;
    }
    CXString folder, base, extension;
    frame::SplitPathFolder(outputName_.GetText(), &folder, &base, &extension);
    // Only the base name is cleaned, after the split, so the separators of the folder survive.
    // "report 1:2" becomes "report 1_2".
    std::u16string name = base.GetText();
    for (const char16_t* forbidden = kForbiddenInNames; *forbidden; ++forbidden)
        for (char16_t& c : name)
            if (c == *forbidden) c = u'_';
    if (name.size() > size_t(kPathLimit)) name.resize(size_t(kPathLimit));
    folder = WithoutTrailingSeparators(folder);
    // An empty folder skips the check. After creating the tree the folder is tested again, so a
    // creation that reports success without a usable folder still fails.
    if (!folder.IsEmpty() && !frame::bIsDirectory(folder.GetText()) &&
        (!frame::CreateFolderTree(folder.GetText()) || !frame::bIsDirectory(folder.GetText())))
        return 0;
    outputFolder_ = folder;
    temporaryFolder_ = TemporaryFolder();
    const std::u16string given = extension.GetText();
    // An extension that differs only in case is kept as written; another one is replaced, so
    // "out.txt" is written as "out.HTM".
    const std::u16string fileExtension = !given.empty() && SameText(given, FileExtension()) ? given : FileExtension();
    const CXString path =
        CXString::FromFormat(u"%s\\%s", outputFolder_.GetText(), (name + fileExtension).c_str());
    // An older file of that name must go first. If it cannot be deleted, outputFile_ is still
    // empty, so the next StartPage starts over with the whole path.
    if (frame::bPathExists(path.GetText()) && !frame::DeleteFileForce(path.GetText())) {
        CXString text;
        frame::bGetMessageString(kUndeletableOutput, text);
        CXString message;
        frame::nFormatMessageText(text.GetText(), message, frame::MessageInserts(path.GetText()));
        Raise(PrintException(1, message.GetText(), false, false));
        return 0;
    }
    outputFile_ = path;
    if (job_) job_->SetLastFileName(path.GetText());
    cabi::PageDocumentRecord record = DocumentRecord();
    const uint32_t opened = page_.get()->OpenDocument(path.GetText(), &record);
    PageStarted();
    return opened;
}

uint32_t HtmlDestination::EndPage() { return OutputDestinationBase::EndPage(); }

uint32_t HtmlDestination::EndDocument() {
    if (!page_) return 1;
    SelectFont(0);
    SkipLines(1);
    if (job_) job_->SetDocumentPrinted();
    const uint32_t finished = page_.get()->FinishDocument();
    CloseWaitWindow();
    // Released only after FinishDocument, which needs the object. With page_ empty, a repeated
    // EndDocument returns 1 at once and StartDocument can begin a new document.
    page_.Release();
    DeleteFiles(temporaryFiles_);
    outputFile_.Empty();
    return finished;
}

uint32_t HtmlDestination::AbortDocument(uint32_t) {
    if (!page_) return 1;
    CloseWaitWindow();
    // The page object stays linked here; the destructor discards its output if it finds the job
    // stopped.
    if (job_) job_->Abort(0);
    return 1;
}

CXString HtmlDestination::NewImageFileName() {
    // For the two HTML kinds in mode 0 the images go to the job's diskFolder, while DocumentRecord
    // passes webPath as their prefix. Otherwise they go beside the output file.
    const bool localFolder = (kind_ == kHtmlKind || kind_ == kHtmlCssKind) && job_ &&
                             job_->GetDocumentInfo()->mode == 0;
    const std::u16string imageFolder =
        localFolder ? std::u16string(job_->GetDocumentInfo()->diskFolder.GetText()) : outputFolder_.GetText();
    CXString name;
    for (int32_t attempt = 1; attempt <= kImageNameTries; ++attempt) {
        char16_t temporary[kPathLimit + 1] = {};
        if (!bGetTempFileName(temporary, temporaryFolder_.c_str(), u"IMG", nullptr)) break;
        // Noted at once, so the temporary file is deleted later even if its name leads to no
        // image.
        temporaryFiles_.emplace_back(temporary);
        CXString folder, base, extension;
        frame::SplitPathFolder(temporary, &folder, &base, &extension);
        folder = WithoutTrailingSeparators(folder);
        const std::u16string target = SameText(temporaryFolder_, imageFolder) ? folder.GetText() : imageFolder;
        // The temporary file lends only its base name: IMG1A.tmp leads to IMG1A.GIF in the image
        // folder.
        name = CXString::FromFormat(u"%s\\%s.GIF", target.c_str(), base.GetText());
        if (!frame::bPathExists(name.GetText())) return name;
        // When the last try also hits an existing file, that file is deleted and its name used. If
        // no temporary name can be had at the first try, the result is empty.
        if (attempt == kImageNameTries) frame::DeleteFileForce(name.GetText());
    }
    return name;
}

}  // namespace print
