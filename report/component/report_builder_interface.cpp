// Building a report from descriptor records: every field a descriptor
// holds goes to its element, the others keep the model's defaults.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/core/last_error.h"
#include "report/component/report_interfaces.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_description.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"

namespace report {
namespace {

constexpr uint32_t kConnectionSource = 7, kTextFileSource = 6;
constexpr uint32_t kModifiableAsked = 1, kModifiableLow = 7, kModifiableGiven = 6;
constexpr uint32_t kInvalidParameter = 87;

const char16_t* Text(const char16_t* text) { return text ? text : u""; }

uint32_t Refuse() {
    SetLastError(kInvalidParameter);
    return 0;
}

// The element part; false when a pointer it needs is missing.
bool FillElement(PositionedElement& element, const cabi::ElementDescriptor* d) {
    if (!d || !d->rect || !d->recordJ) return false;
    element.SetName(Text(d->name));
    element.SetUniqueId(d->uniqueId);
    element.rect = *d->rect;
    element.typeCode = d->typeCode;
    element.displayedItem = Text(d->displayedItem);
    element.layoutWordA = d->layoutWordA;
    element.layoutPair = d->layoutPair;
    element.layoutHalfWord = d->layoutHalfWord;
    element.transparent = d->transparent;
    element.layoutWordC = d->layoutWordC;
    element.backgroundColour = d->backgroundColour;
    element.image = Text(d->image);
    element.halfWordG = d->halfWordG;
    element.halfWordH = d->halfWordH;
    element.recordJ = *d->recordJ;
    element.visible = d->visible;
    element.extensible = d->extensible;
    element.layoutWordD = d->layoutWordD;
    element.layoutValueE = d->layoutValueE;
    element.layoutValueF = d->layoutValueF;
    return true;
}

// The one item naming the report's own source and browsed item (word not
// 0) is not a source item.
bool IsOwnBrowsedItem(const ReportObject& report, const cabi::SourceItemDescriptor& item) {
    const CXString name(Text(item.name));
    const int32_t dot = name.Find(u".");
    if (dot < 0 || !item.word) return false;
    return name.Left(dot).EqualsNoCase(report.sourceName) && name.MidFrom(dot + 1).EqualsNoCase(report.browsedItem);
}

void CopySourceItems(ReportObject& report, const cabi::SourceItemList* list) {
    if (!list || !list->items || list->count <= 0) return;
    if (list->count == 1 && list->items[0] && IsOwnBrowsedItem(report, *list->items[0])) return;
    for (int32_t i = 0; i < list->count; ++i) {
        const cabi::SourceItemDescriptor* d = list->items[i];
        if (!d) continue;
        auto item = std::make_unique<SourceItem>();
        item->name = Text(d->name);
        item->word = d->word;
        item->text = Text(d->text);
        if (d->data && d->length) item->data.Write(d->data, d->length);
        item->data.Seek(0, 0);
        report.sourceItems.push_back(std::move(item));
    }
}

void FillReport(ReportObject& r, const cabi::ReportDescriptor& d) {
    r.SetName(Text(d.name));
    r.SetUniqueId(d.uniqueId);
    r.sourceKind = d.sourceKind;
    if (d.sourceKind == kConnectionSource) {
        r.connectionKind = Text(d.connectionKind);
        const char16_t* texts[5] = {d.secondText, d.sourceText2, d.browsedItem, d.sourceName, d.fifthConnectionText};
        for (int i = 0; i < 5; ++i) r.connectionTexts[i] = Text(texts[i]);
    } else {
        r.secondText = Text(d.secondText);
        r.sourceName = Text(d.sourceName);
        r.sourceText2 = Text(d.sourceText2);
        if (d.sourceKind == kTextFileSource) {
            r.textFileName = Text(d.browsedItem);
            r.textFileWord = d.textFileWord;
        } else {
            r.browsedItem = Text(d.browsedItem);
        }
    }
    r.sourceWord = d.sourceWord;
    r.selectionOnly = d.selectionOnly;
    r.descriptionCode = uint16_t(d.descriptionCode);
    r.reportKind = d.reportKind;
    r.fixedWidthWord = d.fixedWidthWord;
    r.viewParameterWord = d.viewParameterWord;
    r.wordH3 = d.wordH3;
    r.fitToWidth = d.fitToWidth;
    r.databaseManagerWord = d.databaseManagerWord;
    r.wordH1 = d.wordH1;
    CopySourceItems(r, d.sourceItems);
    r.minimumBoundWord = d.minimumBoundWord;
    r.maximumBoundWord = d.maximumBoundWord;
    r.pageEndStick = d.pageEndStick;
    r.textD1Flag = d.textD1Flag;
    r.reserveHiddenFooter = d.reserveHiddenFooter;
    r.textD1 = Text(d.textD1);
    r.sortMessage = Text(d.sortMessage);
    r.groupNames = Text(d.groupNames);
    r.paperFormat = d.paperFormat;
    r.leftMargin = d.leftMargin;
    r.rightMargin = d.rightMargin;
    r.topMargin = d.topMargin;
    r.bottomMargin = d.bottomMargin;
    r.pageHeight = d.pageHeight;
    r.pageWidth = d.pageWidth;
    r.horizontalSpacing = d.horizontalSpacing;
    r.verticalSpacing = d.verticalSpacing;
    r.portrait = d.portrait;
    r.furtherLengthY = d.furtherLengthY;
    r.furtherLengthX = d.furtherLengthX;
    r.labelCount = d.labelCount;
    r.labelCopies = d.labelCopies;
    r.wordT1 = d.wordT1;
    r.tailWord1 = d.furtherWord;
    r.descriptionLimit = d.descriptionLimit;
    r.pageByPage = d.pageByPage;
    r.modifiableFlags = d.modifiableFlags & kModifiableAsked
                            ? (d.modifiableFlags & ~kModifiableLow) | kModifiableGiven
                            : d.modifiableFlags;
    r.savedDescriptionPath = Text(d.savedDescriptionPath);
    r.descriptionResolution = d.descriptionResolution;
}

void FillControl(ControlObject& c, const cabi::ControlDescriptor& d) {
    c.multiline = d.multiline;
    c.subKind = d.subKind;
    c.type24Words[0] = d.type24Word1;
    c.type24Words[1] = d.type24Word2;
    c.valueKind = int32_t(d.valueKind);
    c.type28Word = d.valueKind;
    if (d.inputMask) CopyValue(static_cast<const CXValue*>(d.inputMask), &c.inputMask);
    c.displayMask = Text(d.displayMask);
    c.layoutWordP = d.layoutWordP;
    c.horizontalAlignment = d.horizontalAlignment;
    c.verticalAlignment = d.verticalAlignment;
    if (d.font) c.font = *d.font;
    c.textColour = d.textColour;
    c.fontNumber = 0;
    c.caption = Text(d.caption);
    if (d.textStore) c.LoadTextStore(*d.textStore);
    c.altitude = int32_t(d.altitude);
    c.controlTransparent = d.controlTransparent;
    c.controlBackground = d.controlBackground;
    c.size = d.size;
    c.SetCurrencyOptions(d.currencyEnabled, d.memoryCurrency, d.displayCurrency, d.roundingOption,
                         d.linkedControlName);
    if (d.url) c.url = d.url;
    if (d.secondText) c.secondText = d.secondText;
    c.calculationOption = d.calculationOption;
    c.blankWhenZero = d.blankWhenZero;
    for (int bit = 0; bit < 3; ++bit) c.optionFlags[bit] = (d.optionWord >> bit) & 1;
    c.groupNames = Text(d.groupNames);
    c.extensionHalf1 = d.extensionHalf1;
    c.extensionHalf2 = d.extensionHalf2;
    c.extensionPair = d.extensionValue;
    SetExtensionByte(c, d.extensionByteWord);
    c.layoutWordQ = d.layoutWordQ;
    if (d.type28Selector != cabi::kType28Selector) return;
    c.type28Text = Text(d.type28Text);
    if (d.type28Font) c.type28Font = *d.type28Font;
    c.type28Background = d.type28Background;
    c.type28TextColour = d.type28TextColour;
    std::memcpy(c.type28Margins.words, d.type28Margins, sizeof c.type28Margins.words);
    c.type28Word3 = d.type28WordA;
    c.type28Option = d.type28WordB;
}

}  // namespace

ReportBuilderInterfaceBase::~ReportBuilderInterfaceBase() {
    if (report_) report_->Release();
}

uint32_t ReportBuilderInterfaceBase::BeginReport(const cabi::ReportDescriptor* descriptor) {
    if (report_) report_->Release();
    report_ = nullptr;
    if (!descriptor) return Refuse();
    report_ = new (std::nothrow) ReportObject();
    if (!report_) return 0;
    report_->descriptionVersion = kDescriptionVersion;
    FillReport(*report_, *descriptor);
    return 1;
}

uint32_t ReportBuilderInterfaceBase::SetReportBlob(const cabi::ByteBlock* blob) {
    if (!report_ || !blob || (blob->length && !blob->data)) return Refuse();
    report_->descriptionBlob.assign(blob->data, blob->data + blob->length);
    return 1;
}

uint32_t ReportBuilderInterfaceBase::AddBlock(const cabi::BlockDescriptor* d) {
    if (!report_ || !d || !d->recordK) return Refuse();
    auto* block = new (std::nothrow) BlockObject(report_);
    if (!block) return 0;
    if (!FillElement(*block, d->element)) {
        block->Release();
        return Refuse();
    }
    block->recordK = *d->recordK;
    block->wordC = d->wordC;
    block->wordD = d->wordD;
    block->wordG = d->wordG;
    block->wordA = d->wordA;
    block->breakKey = d->breakKey;
    block->wordE = d->wordE;
    block->wordF = d->wordF;
    report_->AppendBlock(block);
    return 1;
}

// A bad block index or descriptor pointer adds nothing.
uint32_t ReportBuilderInterfaceBase::AddControl(const cabi::ControlDescriptor* d) {
    if (!report_ || !d || !d->element || !d->element->rect || !d->element->recordJ) return Refuse();
    if (d->blockIndex >= uint32_t(report_->BlockCount())) return Refuse();
    BlockObject* block = report_->BlockAt(int32_t(d->blockIndex));
    auto* control = new (std::nothrow) ControlObject(report_, block);
    if (!control) return 0;
    FillElement(*control, d->element);
    FillControl(*control, *d);
    block->AppendControl(control);
    return 1;
}

int32_t ReportBuilderInterfaceBase::FinishReport(cabi::DescriptionOut* out) {
    if (!report_ || !out) return Refuse();
    report_->FinishBlocks();
    std::vector<uint8_t> bytes;
    WriteReportDescription(*report_, bytes);
    out->data = static_cast<uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    out->length = out->data ? uint32_t(bytes.size()) : 0;
    if (out->data && !bytes.empty()) std::memcpy(out->data, bytes.data(), bytes.size());
    ReportObject* report = report_;
    report_ = nullptr;
    return report->Release();
}

}  // namespace report
