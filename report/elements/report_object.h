// ReportObject: the root of a loaded report description as its elements
// see it: it owns the blocks (which own the controls), keeps the page
// geometry, options and source settings of the description, finds blocks,
// controls and groups by name, and relocates the description's file names.
// The groups it makes are detached when it deletes a control or is
// destroyed, so a group the VM still holds never reaches a freed control.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "frame/containers/xarray.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "report/elements/report_element.h"
#include "values/value.h"

struct LOGFONTW;

namespace cabi {
class IXVMHost;
struct CurrencyTableRecord;
}  // namespace cabi

namespace report {

class BlockObject;
class BreakKey;
class ControlGroup;
class ControlObject;
class PrintJob;
class RunEngine;
class RunningCalculation;

// The version the writers write and a read leaves.
constexpr uint16_t kDescriptionVersion = 61;

// An item of a source of kind 3 or 5: its name, text, word and data.
struct SourceItem {
    CXString name;
    CXString text;
    uint32_t word = 1;
    CXMemoryStream data{0, 0, 64};
};

// The accessor pairs the report answers itself.
#define REPORT_OWN_PROPERTIES(PAIR)                                                                          \
    PAIR(MinValue) PAIR(MaxValue) PAIR(MemZoneName) PAIR(ViewName) PAIR(TotalNbRec) PAIR(NbPrintedRec)          \
    PAIR(NbRecRead) PAIR(PageEndStick) PAIR(TopMargin) PAIR(BottomMargin) PAIR(LeftMargin) PAIR(RightMargin)   \
    PAIR(LabelHeight) PAIR(LabelWidth) PAIR(VSpace) PAIR(HSpace) PAIR(NbLabel) PAIR(SourceName) PAIR(NbCopy)    \
    PAIR(NbLabelCopy) PAIR(MsgSortSel) PAIR(BrowsedItem) PAIR(HTML) PAIR(SelectionOnly) PAIR(LabelNumberToStart) \
    PAIR(PageByPagePrint) PAIR(InterfaceModifiableWithReportsAndQueries) PAIR(AllModifiableWithReportsAndQueries)

class ReportObject : public ReportElement {
public:
    ReportObject();
    ~ReportObject() override;

    void* GetDatabaseManager() override { return databaseContext; }
    cabi::ReportVMObject* GetExecutionObject() override { return executionObject; }
    const char16_t* GetSourceName() override;
    ReportElement* FindElementByName(const char16_t* name) override;
    cabi::ElementAdapter* GetReportAdapter() override;
    uint32_t HasSourceOptions() override { return minimumBoundWord || maximumBoundWord; }

#define REPORT_DECLARE_OVERRIDES(name)                                      \
    uint32_t SetProp##name(CXValue* value, CXError* error) override;       \
    uint32_t GetProp##name(CXValue* value, CXError* error) override;
    REPORT_OWN_PROPERTIES(REPORT_DECLARE_OVERRIDES)
#undef REPORT_DECLARE_OVERRIDES

    int32_t BlockCount() const { return blocks.Count(); }
    BlockObject* BlockAt(int32_t index) const;
    // Takes over the caller's reference.
    void AppendBlock(BlockObject* block);
    // Releases every block.
    void ClearBlocks();
    BlockObject* FindBlockOfKind(uint32_t kind) const;
    ControlObject* FindControlByName(const char16_t* name) const;
    // The block a kind name (page header, body ...) or a break name (prefix
    // and level digit) designates; null when none.
    BlockObject* FindBlockByKindName(const char16_t* name) const;
    uint32_t HasGroup(const char16_t* name) const;
    // A new group the caller owns (count 0), or null.
    ControlGroup* FindGroup(const char16_t* name);
    void CollectGroupControls(const char16_t* name, CXArray& out) const;
    ControlObject* GetControlAt(int32_t n) const;
    void DeleteControl(ControlObject* control);
    void AddEmbeddedControl(ControlObject* control);
    void AddRunningCalculation(RunningCalculation* calculation);
    int32_t RunningCalculationCount() const { return runningCalculations.Count(); }
    RunningCalculation* RunningCalculationAt(int32_t index) const;
    void AddBreakLink(BreakKey* link);
    int32_t BreakLinkCount() const { return breakLinks.Count(); }
    BreakKey* BreakLinkAt(int32_t index) const;
    void ForgetGroup(ControlGroup* group);
    // The groups made by lookups and not yet released.
    int32_t LiveGroupCount() const { return groups.Count(); }

    // The parameters the report takes from iImprimeEtat, by source kind.
    uint32_t GetParameterCount() const;
    void SetFirstParameter(const CXValue* value);
    void SetParameter(uint32_t index, const CXValue* value);
    const CXValue* ParameterAt(uint32_t index) const;
    uint32_t ParameterCapacity() const { return uint32_t(parameters.size()); }
    void ResetParameters();
    void SetUsableSize(double width, double height);
    void ScaleToWidth(double oldWidth, double newWidth);
    double UsableWidth() const { return pageWidth - rightMargin - leftMargin; }
    // Gives each control its first displayed value before printing.
    void PreparePrint();
    // The source takes a new name; displayed items under the old one follow.
    void RenameSource(const char16_t* name);

    // 1 with `out` set when `path` lies in the folder the description was
    // saved from and is rebased on the folder it was loaded from.
    uint32_t RelocatePath(const CXString& path, CXString& out) const;
    void ResolveImagePaths();
    void FinishBlocks();
    void ApplyResolution(uint32_t resolution);
    // The print job's font of a number, with its colour and style word.
    const LOGFONTW* GetJobFont(int32_t number, uint32_t* colour = nullptr, uint32_t* extraStyle = nullptr) const;
    // The job's number for the font (0 on no job).
    int32_t RegisterFont(const LOGFONTW* font, uint32_t colour, uint32_t extraStyle);

    double pageHeight = 0, pageWidth = 0;
    double leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    double horizontalSpacing = 0, verticalSpacing = 0;
    double furtherLengthX = 0, furtherLengthY = 0;
    uint32_t labelCount = 0;
    uint32_t portrait = 1;
    uint32_t wordT1 = 0;
    CXString secondText;
    uint32_t reportKind = 1;
    uint32_t sourceKind = 0;
    uint32_t pageDataFlag = 0;
    uint32_t wordH1 = 0;
    CXString sourceName;
    CXString sourceText2;
    CXString browsedItem;
    uint32_t sourceWord = 0;
    uint32_t wordH2 = 0;
    uint32_t queryParameterCount = 0;
    // The number an embedded query is executed under, after the report's
    // name; 0 until its first execution.
    uint32_t embeddedQueryNumber = 0;
    uint16_t descriptionCode = 0;
    cabi::ReportVMObject* executionObject = nullptr;
    // The VM's key its execution object is made from.
    uint32_t executionKey = 0;
    // The body block's image once a document linked it, for the documents
    // of a restart, which find the blocks' images gone.
    CXString bodyImage;
    void* databaseContext = nullptr;
    uint32_t fixedWidthWord = 0;
    uint32_t spareWord = 0;
    uint32_t paperFormat = 2;
    cabi::CurrencyTableRecord* exchangeRates = nullptr;
    PrintJob* printJob = nullptr;
    uint32_t selectionOnly = 0;
    uint32_t recordCountFlag = 0;
    RunEngine* runEngine = nullptr;
    uint16_t descriptionVersion = 0;
    uint32_t minimumBoundWord = 0, maximumBoundWord = 0;
    uint32_t wordH3 = 0;
    uint32_t pageEndStick = 0;
    uint32_t textD1Flag = 0;
    CXString textD1;
    CXString sortMessage;
    int32_t copies = -1;
    CXString groupNames;
    uint32_t fitToWidth = 1;
    uint32_t labelCopies = 1;
    uint32_t furtherWord1 = 1, furtherWord2 = 1;
    uint32_t nestedRun = 0;
    // Calculation results are swapped with their saved ones (a repeated
    // group header cut to the next page): a result set now moves the saved
    // one by as much.
    uint32_t restoreMode = 0;
    uint32_t textFileWord = 0;
    CXString textFileName;
    uint32_t databaseManagerWord = 0;
    uint32_t firstLabelNumber = 0;
    CXString connectionKind{u"ODBC"};
    CXString connectionTexts[5];
    CXValue lowerBound, upperBound, firstParameter;
    // The sort criteria: "FILE.ITEM" or an expression's text.
    struct SortEntry {
        SortEntry(std::u16string entryText, std::u16string path = {}, uint32_t up = 1, std::vector<uint8_t> compiled = {})
            : text(std::move(entryText)), linkPath(std::move(path)), ascending(up), code(std::move(compiled)) {}
        std::u16string text;
        std::u16string linkPath;
        uint32_t ascending = 1;
        std::vector<uint8_t> code;  // an expression's compiled sorting procedure
    };
    std::vector<SortEntry> sortList;
    uint32_t viewParameterWord = 0;
    uint32_t reserveHiddenFooter = 1;
    uint32_t tailWord1 = 0, tailWord2 = 1;
    CXString descriptionPath;
    uint32_t loadedByPath = 0;
    uint32_t descriptionLimit = 2047;
    uint32_t pageByPage = 0;
    uint32_t event19Flag = 0;
    uint32_t modifiableFlags = 0;
    uint32_t descriptionResolution = 0;
    CXString savedDescriptionPath;
    uint32_t originWords[3] = {};
    std::vector<uint8_t> descriptionBlob;
    std::vector<std::unique_ptr<SourceItem>> sourceItems;
    // The VM host the report service opens the object library with.
    cabi::IXVMHost* vmHost = nullptr;

private:
    uint32_t SetMargin(double& margin, CXValue* value, CXError* error, bool horizontal);
    // The kind-4 block the label sizes belong to, or null with an error.
    BlockObject* LabelBlock(CXError* error) const;

    std::vector<std::unique_ptr<CXValue>> parameters;
    CXArray blocks{sizeof(void*), 30, 0};
    CXArray runningCalculations{sizeof(void*), 30, 0};
    CXArray breakLinks{sizeof(void*), 30, 0};
    CXArray embeddedControls{sizeof(void*), 30, 0};
    CXArray groups{sizeof(void*), 30, 0};
};

}  // namespace report
