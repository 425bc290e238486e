// BlockObject: a horizontal band of a report (body, header, footer, the two
// ends of a break and the run's other block kinds) that owns the controls
// placed on it, runs its print events and those of its controls, and
// numbers their altitudes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "report/elements/positioned_element.h"

class CXError;

namespace cabi {
class LayoutObject;
}

namespace report {

class BreakKey;
class ControlObject;

// Element events: 0x50000 plus the event number.
constexpr uint32_t kBeforePrintEvent = 0x5000C;
constexpr uint32_t kAfterPrintEvent = 0x5000D;
constexpr uint32_t kControlEvent19 = 0x50013;

class BlockObject : public PositionedElement {
public:
    explicit BlockObject(ReportObject* owner);
    ~BlockObject() override;

    uint32_t SetPropVisible(CXValue* value, CXError* error) override;
    uint32_t ReadRecord(CXMemoryStream& stream) override;
    uint32_t WriteRecord(CXMemoryStream& stream) override;

    int32_t ControlCount() const { return int32_t(controls.size()); }
    ControlObject* ControlAt(int32_t index) const {
        return index >= 0 && index < ControlCount() ? controls[std::size_t(index)] : nullptr;
    }
    // Takes over the caller's reference.
    void AppendControl(ControlObject* control);
    // Gives the block's reference back to the caller; false when absent.
    bool RemoveControl(ControlObject* control);
    ControlObject* FindChildByName(const char16_t* name) const;

    void ResolveEvents(cabi::ReportVMObject* execution);
    // `error` is the report service's error object, handed to the VM.
    void RunBeforePrintEvents(CXError* error);
    void RunAfterPrintEvent(CXError* error);
    void RefreshDrawingControls(cabi::LayoutObject* blockLayout);
    void AssignAltitudes();
    void ResolveImagePaths(ReportObject* report);
    void RescaleFonts(uint32_t resolution);
    uint32_t SetWidth(CXValue* value, CXError* error);
    void GetWidth(CXValue* value);

    BreakKey* BreakLink() const { return reinterpret_cast<BreakKey*>(runTime[kBreakLinkWord]); }
    BlockObject* Substitute() const { return reinterpret_cast<BlockObject*>(runTime[kSubstituteWord]); }
    void SetSubstitute(BlockObject* block) { runTime[kSubstituteWord] = reinterpret_cast<uintptr_t>(block); }

    uint32_t wordC = 0, wordD = 0, wordG = 0, wordA = 0;
    uint32_t breakKey = 0xFFFFFFFFu;
    uint32_t wordE = 0;
    uint32_t hasBeforePrint = 0;
    uint32_t hasAfterPrint = 0;
    std::vector<ControlObject*> eventControls;
    bool eventsResolved = false;
    uint32_t wordF = 0;

private:
    void LinkBreak();
    bool RunEvent(PositionedElement& element, uint32_t event, CXError* error);

    std::vector<ControlObject*> controls;
};

}  // namespace report
