// The print job's positions, font selection and page ends: recorded as
// commands; positions and the font are kept under the job lock for the
// recording thread and the print thread.
#include <algorithm>

#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"

namespace print {

// The command carries the value as given, but the kept position is capped at the page size: y =
// 300 on a page 297 high records 300 and keeps 297. There is no lower cap.
uint32_t PrintController::RecordPosition(uint32_t opcode, double value) {
    PageCommand* command = BeginRecording(opcode, 1);
    if (!command) return 0;
    command->AddReal(value);
    double& position = opcode == OpSetY ? positionY_ : positionX_;
    position = std::min(value, opcode == OpSetY ? pageHeight_ : pageWidth_);
    FinishRecording();
    return 1;
}

uint32_t PrintController::SetVerticalPosition(double y) { return RecordPosition(OpSetY, y); }

uint32_t PrintController::SetHorizontalPosition(double x) { return RecordPosition(OpSetX, x); }

// Both positions come by reference so that they are read under the lock and after the document is
// opened; passed by value, they would be read before either. A stopped or closed job answers 0.0.
double PrintController::ReadPosition(const double& flowPosition, const double& position) {
    if (IsStopped()) return 0.0;
    EnsureDocumentOpen(nullptr, 0);
    Lock();
    const double value = closedForInput_ ? 0.0 : pageFlowMode_ ? flowPosition : position;
    Unlock();
    return value;
}

double PrintController::GetVerticalPosition() { return ReadPosition(flowPositionY_, positionY_); }

double PrintController::GetHorizontalPosition() { return ReadPosition(flowPositionX_, positionX_); }

uint32_t PrintController::SelectFont(int32_t font) {
    PageCommand* command = BeginRecording(OpSelectFont, 1);
    if (!command) return 0;
    command->AddInteger(font);
    // The number is kept when the selection is recorded, not when it is replayed, so
    // FontsRedefined compares with the newest selection.
    fontNumber_ = font;
    FinishRecording();
    return 1;
}

int32_t PrintController::GetCurrentFont() { return IsStopped() ? 0 : Locked(fontNumber_); }

uint32_t PrintController::EndPage() {
    // Without an open document there is no page to end; the job is closed instead and the call
    // counts as done.
    if (!Locked(documentOpen_)) {
        CloseJob();
        return 1;
    }
    if (!BeginRecording(OpEndPage, 0)) return 0;
    FinishRecording();
    return 1;
}

}  // namespace print
