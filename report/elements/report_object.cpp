/*
 * Keeps the element tree of a report and answers lookups over it by name, kind, position or group.
 * Blocks and their controls are reached through arrays of pointers; the report releases its blocks
 * and deletes its calculations and break links, while embedded controls are merely listed. A group
 * lookup creates an object that stays registered here until it is forgotten or detached, so
 * deleting a control has to clear the groups, the calculation and the run engine's record of it
 * before the control is released. Font requests are passed on to the print job when there is one.
 */
#include "report/elements/report_object.h"

#include <new>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "frame/component/execution_link.h"
#include "frame/files/file_system.h"
#include "report/elements/block_object.h"
#include "report/elements/control_group.h"
#include "report/elements/control_object.h"
#include "report/run/break_key.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

constexpr uint32_t kRelocationSetting = 4;
constexpr uint32_t kEndOfNestedReport = 268;
constexpr uint32_t kEndOfReport = 12;

// The arrays store pointers, so At gives the address of a slot that must be read once more. An
// index out of range gives null.
template <typename T>
T* PointerAt(const CXArray& array, int32_t index) {
    return index >= 0 && index < array.Count() ? *static_cast<T**>(array.At(index)) : nullptr;
}

template <typename T>
void RemovePointer(CXArray& array, T* pointer) {
    // Stops at the first match, as removing shifts the indexes; a pointer that is not in the array
    // changes nothing.
    for (int32_t i = 0; i < array.Count(); ++i)
        if (PointerAt<T>(array, i) == pointer) return array.RemoveAt(i);
}

// Whether one of the comma-separated items of `list` is `name`, case
// ignored.
bool ListHolds(const CXString& list, const char16_t* name) {
    if (list.IsEmpty() || !name) return false;
    std::u16string items(list.GetText());
    // For "G1,G2" and the name "g2", the first pass compares characters 0 to 1, moves the start to
    // 3, finds no further comma and compares "G2", which matches.
    for (size_t start = 0;;) {
        size_t comma = items.find(u',', start);
        size_t end = comma == std::u16string::npos ? items.size() : comma;
        if (CXString(items.c_str() + start, int32_t(end - start)).EqualsNoCaseText(name)) return true;
        if (comma == std::u16string::npos) return false;
        start = comma + 1;
    }
}

}  // namespace

ReportObject::ReportObject() = default;

// Groups nobody took go with the report; the others are detached.
ReportObject::~ReportObject() {
    while (groups.Count() > 0) {
        ControlGroup* group = PointerAt<ControlGroup>(groups, 0);
        groups.RemoveAt(0);
        group->Detach();
        if (group->RefCount() == 0) delete group;
    }
    for (int32_t i = 0; i < blocks.Count(); ++i) PointerAt<BlockObject>(blocks, i)->Release();
    // Calculations and break links are owned outright and deleted, unlike the blocks, which are
    // counted and released.
    for (int32_t i = 0; i < runningCalculations.Count(); ++i) delete PointerAt<RunningCalculation>(runningCalculations, i);
    for (int32_t i = 0; i < breakLinks.Count(); ++i) delete PointerAt<BreakKey>(breakLinks, i);
    if (executionObject) executionObject->Release();
    if (databaseContext) static_cast<cabi::DatabaseContext*>(databaseContext)->Release();
}

const char16_t* ReportObject::GetSourceName() {
    if (sourceKind == 2 || sourceKind == 3 || sourceKind == 5) return sourceName.GetText();
    return nullptr;
}

cabi::ElementAdapter* ReportObject::GetReportAdapter() { return GetSelfAdapter(); }

BlockObject* ReportObject::BlockAt(int32_t index) const { return PointerAt<BlockObject>(blocks, index); }

void ReportObject::AppendBlock(BlockObject* block) { blocks.Append(&block); }

void ReportObject::ClearBlocks() {
    while (blocks.Count() > 0) {
        BlockObject* block = BlockAt(blocks.Count() - 1);
        // The block leaves the array before its reference is dropped, so the array holds no
        // pointer to a block that may be gone.
        blocks.RemoveAt(blocks.Count() - 1);
        block->Release();
    }
}

ReportElement* ReportObject::FindElementByName(const char16_t* name) {
    if (!name) return nullptr;
    // The order decides which element wins when names repeat: the report, then each block ahead of
    // its own controls, then groups. A name that reaches the last step creates a new group object
    // on each call.
    if (name_.EqualsNoCaseText(name)) return this;
    for (int32_t i = 0; i < blocks.Count(); ++i) {
        BlockObject* block = BlockAt(i);
        if (block->Name().EqualsNoCaseText(name)) return block;
        if (ControlObject* control = block->FindChildByName(name)) return control;
    }
    return FindGroup(name);
}

BlockObject* ReportObject::FindBlockOfKind(uint32_t kind) const {
    for (int32_t i = 0; i < blocks.Count(); ++i) {
        BlockObject* block = BlockAt(i);
        // Kind 268 also accepts a block of kind 12; whichever stands first in block order is
        // returned.
        if (block->typeCode == kind || (kind == kEndOfNestedReport && block->typeCode == kEndOfReport)) return block;
    }
    return nullptr;
}

ControlObject* ReportObject::FindControlByName(const char16_t* name) const {
    for (int32_t i = 0; i < blocks.Count(); ++i)
        if (ControlObject* control = BlockAt(i)->FindChildByName(name)) return control;
    return nullptr;
}

uint32_t ReportObject::HasGroup(const char16_t* name) const { return ListHolds(groupNames, name) ? 1 : 0; }

ControlGroup* ReportObject::FindGroup(const char16_t* name) {
    if (!HasGroup(name)) return nullptr;
    auto* group = new (std::nothrow) ControlGroup(name, this);
    // A group that cannot be registered is deleted, because the report could not detach it later.
    if (group && groups.Append(&group) < 0) {
        delete group;
        return nullptr;
    }
    return group;
}

void ReportObject::ForgetGroup(ControlGroup* group) { RemovePointer(groups, group); }

void ReportObject::CollectGroupControls(const char16_t* name, CXArray& out) const {
    for (int32_t i = 0; i < blocks.Count(); ++i) {
        BlockObject* block = BlockAt(i);
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            // The pointers are added without taking a reference.
            if (control->BelongsToGroup(name)) out.Append(&control);
        }
    }
}

ControlObject* ReportObject::GetControlAt(int32_t n) const {
    if (n < 1) return nullptr;
    for (int32_t i = 0; i < blocks.Count(); ++i) {
        BlockObject* block = BlockAt(i);
        // Numbers start at 1 and run on across the blocks. With blocks of 3 and 2 controls, number
        // 5 passes the first block, becomes 2 and gives index 1 of the second.
        if (n <= block->ControlCount()) return block->ControlAt(n - 1);
        n -= block->ControlCount();
    }
    return nullptr;
}

// The groups made so far may hold the control: they are detached first.
void ReportObject::DeleteControl(ControlObject* control) {
    // Nothing else is touched unless the parent block really gave the control up.
    if (!control || !control->Parent() || !control->Parent()->RemoveControl(control)) return;
    while (groups.Count() > 0) {
        PointerAt<ControlGroup>(groups, 0)->Detach();
        groups.RemoveAt(0);
    }
    if (RunningCalculation* calculation = control->runningCalculation) {
        // Taken out of the array before it is deleted, or the destructor would delete it a second
        // time.
        RemovePointer(runningCalculations, calculation);
        delete calculation;
        control->runningCalculation = nullptr;
    }
    // The engine and the embedded list hold plain pointers to the control, so both must drop it
    // before the releases below.
    if (runEngine) runEngine->DropLateControl(control);
    RemovePointer(embeddedControls, control);
    if (executionObject) {
        cabi::ElementAdapter* adapter = control->Adapter();
        // The execution object is told while the control still exists, since the adapter passed to
        // it belongs to the control.
        executionObject->ElementRemoved(adapter);
        control->Release();
    }
    control->Release();
}

void ReportObject::AddEmbeddedControl(ControlObject* control) { embeddedControls.Append(&control); }

void ReportObject::AddRunningCalculation(RunningCalculation* calculation) { runningCalculations.Append(&calculation); }

void ReportObject::AddBreakLink(BreakKey* link) { breakLinks.Append(&link); }

BreakKey* ReportObject::BreakLinkAt(int32_t index) const { return PointerAt<BreakKey>(breakLinks, index); }

uint32_t ReportObject::RelocatePath(const CXString& path, CXString& out) const {
    // Relocation needs the low bit of the VM setting and both description paths; on any return of
    // 0, the output string is left as it was.
    if (path.IsEmpty() || !(frame::VMSetting(kRelocationSetting) & 1)) return 0;
    if (savedDescriptionPath.IsEmpty() || descriptionPath.IsEmpty()) return 0;
    CXString savedFolder, loadedFolder, name, extension;
    frame::SplitPathFolder(savedDescriptionPath.GetText(), &savedFolder, &name, &extension);
    // The name and extension are overwritten here and not used; just the two folders matter.
    frame::SplitPathFolder(descriptionPath.GetText(), &loadedFolder, &name, &extension);
    if (savedFolder.IsEmpty() || loadedFolder.IsEmpty() || savedFolder.EqualsNoCase(loadedFolder)) return 0;
    int32_t length = savedFolder.GetLength();
    // The folder comparison ignores case, and a path shorter than the saved folder cannot lie in
    // it.
    if (path.GetLength() < length || !CXString(path.GetText(), length).EqualsNoCase(savedFolder)) return 0;
    const char16_t* rest = path.GetText() + length;
    // One separator is skipped here and one added below if the folder lacks it, so the result is
    // the same whether or not the folders end in a backslash. Saved in C:\Dev and loaded from
    // D:\App, C:\Dev\img\a.png becomes D:\App\img\a.png.
    if (*rest == u'\\') ++rest;
    out = loadedFolder;
    if (out.GetLength() == 0 || out.GetText()[out.GetLength() - 1] != u'\\') out.Append(u"\\");
    out.Append(rest);
    return 1;
}

void ReportObject::ResolveImagePaths() {
    for (int32_t i = 0; i < blocks.Count(); ++i) BlockAt(i)->ResolveImagePaths(this);
}

void ReportObject::FinishBlocks() {
    for (int32_t i = 0; i < blocks.Count(); ++i) BlockAt(i)->AssignAltitudes();
}

void ReportObject::ApplyResolution(uint32_t resolution) {
    for (int32_t i = 0; i < blocks.Count(); ++i) BlockAt(i)->RescaleFonts(resolution);
}

// A report on no job has no table fonts and registers none.
const LOGFONTW* ReportObject::GetJobFont(int32_t number, uint32_t* colour, uint32_t* extraStyle) const {
    return printJob ? printJob->FontEntry(number, colour, extraStyle) : nullptr;
}

int32_t ReportObject::RegisterFont(const LOGFONTW* font, uint32_t colour, uint32_t extraStyle) {
    // A null font also gives 0 and is not passed to the job.
    return printJob && font ? printJob->RegisterFont(font, colour, extraStyle) : 0;
}

}  // namespace report
