/*
 * Puts the page object's binary interface in front of a PageWriter: it checks the caller's
 * records, copies them into the VM's own types, journals the calls and passes the work on. A
 * document goes from idle through open and writing to finished, and Discard leads back to idle
 * from any state. Output is first written to a host file; FinishDocument then sends the part of it
 * not yet delivered when the document has a target. Errors are kept as text for GetErrorText,
 * since the calls themselves answer just 0 or 1.
 */
#include "vm/page_object/page_object.h"

#include <cstdlib>

#include <atomic>
#include <cstdio>
#include <memory>

#include "abi/page_object.h"
#include "platform/devices/ports.h"
#include "platform/files/ce_path.h"
#include "vm/page_object/page_delivery.h"
#include "vm/page_object/page_writer.h"
#include "vm/page_object/record_log.h"

namespace vm {
namespace {

// Atomic, so that objects may be created and released on different threads.
std::atomic<int32_t> gLive{0};

// The order matters: the checks for an open document are written as state_ < kOpen, so a finished
// document still passes them.
enum State : int32_t { kIdle = 0, kOpen = 1, kWriting = 2, kFinished = 3 };

// The printer types the PCL kind offers, name before the tab.
constexpr const char16_t* kPrinterTypes = u"PCL 5\tImprimante laser PCL 5 (300 dpi)\r\n";

std::u16string Text(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Lives on the heap and belongs to whoever called NewPageObject, who ends it with Release and not
// with delete.
class PageObjectImpl final : public cabi::PageObject {
public:
    PageObjectImpl(uint32_t kind, std::unique_ptr<PageWriter> writer)
        : kind_(kind), writer_(std::move(writer)), log_(kind) {
        ++gLive;
    }
    ~PageObjectImpl() { --gLive; }

    int32_t GetState() override {
        log_.Call("GetState", state_);
        return state_;
    }
    void Release() override {
        log_.Call("Release", 0);
        // Must stay the last statement, as no member may be touched after it. The writer goes with
        // the object.
        delete this;
    }
    uint32_t OpenDocument(const char16_t* path, cabi::PageDocumentRecord* record) override {
        // Journaled before any check, so refused calls appear too; a missing record is logged as
        // an empty one.
        log_.Document(path, record ? *record : cabi::PageDocumentRecord{});
        return Open(path, record) ? 1 : 0;
    }
    void AddElement(const cabi::PageElementRecord* record) override {
        // The size shows that caller and VM agree on the record's layout. The call has no result,
        // so a refused element leaves its trace only in the journal.
        if (!record || record->size != sizeof(cabi::PageElementRecord) || state_ < kOpen) {
            log_.Call("AddElement", 0);
            return;
        }
        PageElement element = CopyElement(*record);
        // Logged before the move below, which leaves the element's texts empty.
        log_.Element(element);
        writer_->Add(std::move(element));
        // Also takes a finished document back to writing.
        state_ = kWriting;
    }
    uint32_t FinishDocument() override {
        if (state_ < kOpen) return Answer("FinishDocument", Refuse(u"aucun document ouvert"));
        // The writer finishes first, since Deliver reads the output back from the file. A document
        // without elements stays in the open state.
        const bool written = writer_->Finish();
        if (written && state_ == kWriting) state_ = kFinished;
        return Answer("FinishDocument", written && Deliver());
    }
    uint32_t NewPage() override {
        if (state_ < kOpen) return Answer("NewPage", Refuse(u"aucun document ouvert"));
        return Answer("NewPage", writer_->NewPage());
    }
    uint32_t SetPageFormat(cabi::PageFormatRecord* record) override {
        if (!record || record->size != sizeof(cabi::PageFormatRecord)) return Answer("SetPageFormat", false);
        // The writer's geometry is changed in place and needs no open document. Fields not marked
        // as present keep their earlier values.
        PageGeometry& geometry = writer_->Geometry();
        if (record->hasOrientation) geometry.landscape = record->orientation == 1;
        // The record counts in hundredths of a millimetre and the geometry in micrometres: 21000
        // becomes 210000, the width of A4. A zero size is ignored.
        if (record->hasWidth && record->width > 0) geometry.width = int32_t(record->width) * 10;
        if (record->hasHeight && record->height > 0) geometry.height = int32_t(record->height) * 10;
        for (int i = 0; i < 4; ++i)
            if (record->hasMargin[i][0]) geometry.margins[i] = int32_t(record->hasMargin[i][1]);
        // Called before the journal entry because the writer may fill margins into the record, and
        // the journal should show them.
        writer_->Format(*record, geometry);
        log_.Format(*record);
        return 1;
    }
    void Discard() override {
        log_.Call("Discard", state_);
        writer_->Discard();
        // Idle again, so the same object can open another document.
        state_ = kIdle;
    }
    const char16_t* GetErrorText() override {
        log_.Call("GetErrorText", 0);
        // The object's own error goes before the writer's. The text is held in the member so that
        // the returned pointer stays valid until the error changes.
        error_ = !error_.empty() ? error_ : writer_->Error();
        return error_.c_str();
    }
    uint32_t GetPrinterTypes(char16_t* buffer, uint32_t size) override {
        const std::u16string types = kind_ == cabi::kPageObjectPcl ? kPrinterTypes : u"";
        // The size counts characters and must leave room for the closing zero, so a buffer of
        // exactly the text's length is refused.
        if (types.empty() || !buffer || size <= types.size()) return Answer("GetPrinterTypes", false);
        types.copy(buffer, types.size());
        buffer[types.size()] = 0;
        return Answer("GetPrinterTypes", true);
    }

private:
    uint32_t Answer(const char* operation, bool result) {
        log_.Call(operation, result ? 1 : 0);
        return result ? 1 : 0;
    }
    bool Refuse(const std::u16string& text) {
        error_ = text;
        return false;
    }

    bool Open(const char16_t* path, const cabi::PageDocumentRecord* record) {
        error_.clear();
        // Finishing does not free the object for a new document; Discard has to come first.
        if (state_ != kIdle) return Refuse(u"document d\u00e9j\u00e0 ouvert");
        if (!path || !*path || !record || record->size != sizeof(cabi::PageDocumentRecord))
            return Refuse(u"chemin ou description de document invalide");
        PageDocument document;
        document.devicePath = path;
        document.styleSheets = record->styleSheets != 0;
        document.background = record->background;
        document.imagePrefix = Text(record->imagePrefix);
        document.target = Text(record->deliveryTarget);
        // A port name as the path: the output is spooled in the temporary
        // folder and the port is its target.
        std::u16string spool = path;
        // With "COM3:" as the path and \Temp as the folder, the output goes to \Temp\COM3.PCL and
        // the target becomes "COM3:". A target given in the record takes precedence over the port.
        if (platform::devices::IsPortName(spool)) {
            if (document.target.empty()) document.target = spool;
            spool = Text(record->temporaryFolder) + u"\\" + PortSpoolName(spool);
        }
        platform::files::HostPath host;
        if (const DWORD failure = platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(spool.c_str()), host))
            return Refuse(u"chemin introuvable (" + spool + u"), erreur " + ErrorNumber(failure));
        document.hostPath = host.host;
        document.hostFolder = FolderOf(host.host);
        spoolName_ = spool;
        // The writer has set its own error by now, and error_ was cleared above, so GetErrorText
        // finds the writer's text. The state stays idle.
        if (!writer_->Open(document)) return false;
        document_ = document;
        // Counts from the start of the new output file.
        delivered_ = 0;
        state_ = kOpen;
        return true;
    }

    // Sends what the target has not had yet; the spool file stays.
    bool Deliver() {
        // If 40000 bytes have been delivered and the file has since grown to 65000, reading starts
        // at 40000 and the remaining 25000 are sent.
        if (document_.target.empty()) return true;
        std::string bytes;
        if (FILE* file = std::fopen(document_.hostPath.c_str(), "rb")) {
            std::fseek(file, long(delivered_), SEEK_SET);
            char chunk[65536];
            size_t read;
            while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, read);
            std::fclose(file);
        }
        // Nothing new since the last delivery, so the target gets no empty job.
        if (bytes.empty()) return true;
        std::u16string failure;
        // On failure delivered_ stays as it was, so the next FinishDocument tries the same bytes
        // again; the message names the file that still holds them.
        if (!DeliverOutput(document_.target, bytes, failure))
            return Refuse(failure + u" ; la sortie reste dans " + spoolName_);
        delivered_ += bytes.size();
        return true;
    }

    static std::u16string ErrorNumber(DWORD error) {
        const std::string digits = std::to_string(error);
        return std::u16string(digits.begin(), digits.end());
    }

    uint32_t kind_;
    std::unique_ptr<PageWriter> writer_;
    RecordLog log_;
    int32_t state_ = kIdle;
    PageDocument document_;
    std::u16string spoolName_;
    // Bytes of the output file that the target has accepted so far.
    size_t delivered_ = 0;
    std::u16string error_;
};

}  // namespace

PageObjectSettings& PageObjectConfiguration() {
    static PageObjectSettings settings;
    return settings;
}

// RAZORA_PAGE_OBJECT=off switches the factory off for a whole run.
bool SwitchedOff() {
    // Only the exact lower-case "off" counts; an unset variable or another value leaves the
    // factory on.
    const char* value = std::getenv("RAZORA_PAGE_OBJECT");
    return value && std::string(value) == "off";
}

cabi::PageObject* NewPageObject(uint32_t kind) {
    // Asked at every creation, so a change of the setting affects new objects and leaves existing
    // ones alone.
    if (PageObjectConfiguration().refuse || SwitchedOff()) return nullptr;
    switch (kind) {
        case cabi::kPageObjectHtml: return new PageObjectImpl(kind, NewHtmlWriter());
        case cabi::kPageObjectPdf: return new PageObjectImpl(kind, NewPdfWriter());
        case cabi::kPageObjectPcl: return new PageObjectImpl(kind, NewPclWriter());
        default: return nullptr;
    }
}

// Follows the constructor and destructor of the object, so 0 means that every object made has been
// released.
int32_t LivePageObjects() { return gLive; }

}  // namespace vm
