// The print job's images: the measuring destination loads each at once and
// the OpImage command owns the picture, which the replay hands the
// destination.
#include <new>

#include "abi/output_destination.h"
#include "abi/vm_picture.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"

namespace print {
namespace {

// The destination kind whose image commands stay in the queue after replay.
constexpr int32_t kKeptImageKind = 2;

// Ties the picture to its command: Release lets go of the picture and then deletes the wrapper,
// which must therefore come from new and must not be used afterwards.
class ImageCommandObject final : public OwnedCellObject {
public:
    explicit ImageCommandObject(cabi::VMPicture* picture) : picture_(picture) {}
    void Release() override {
        picture_->Release();
        delete this;
    }
    void* Payload() override { return picture_; }

private:
    cabi::VMPicture* picture_;
};

// The reals fill the fields by position, 0 to 7, so their order must match ImagePlacement. The
// callers have checked that `reals` is not null.
cabi::ImagePlacement PlacementOf(const double reals[8]) {
    return {reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], reals[7]};
}

}  // namespace

// Takes over the loaded picture on each path: it ends up in a queued command or is released here,
// so callers must not release it. A null picture, meaning the load failed, answers 0.
uint32_t PrintController::RecordImage(void* loaded) {
    auto* picture = static_cast<cabi::VMPicture*>(loaded);
    if (!picture) return 0;
    auto* object = new (std::nothrow) ImageCommandObject(picture);
    if (!object) {
        picture->Release();
        return 0;
    }
    PageCommand* command = QueueLocked(OpImage, 1);
    if (!command) {
        // The wrapper owns the picture by now, so releasing the wrapper is enough; releasing the
        // picture as well would do it twice.
        object->Release();
        return 0;
    }
    command->AddObject(object);
    if (destination_ && destination_->GetKind() == kKeptImageKind) command->SetKeep();
    FinishRecording();
    return 1;
}

uint32_t PrintController::PrintImage(const char16_t* file, int32_t mode, const double reals[8]) {
    // A stopped job, or one closed for input, answers 1 and drops the image; a missing measuring
    // destination or missing reals answer 0.
    if (IsStopped()) return 1;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return 1;
    if (!measuringDestination_ || !reals) return 0;
    const CXString name(file ? file : u"");
    const cabi::ImagePlacement place = PlacementOf(reals);
    return RecordImage(measuringDestination_->LoadImage(&name, mode, &place));
}

uint32_t PrintController::PrintImageFromObject(void* picture, int32_t mode, const double reals[8]) {
    if (IsStopped()) return 1;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return 1;
    if (!measuringDestination_ || !reals) return 0;
    const cabi::ImagePlacement place = PlacementOf(reals);
    // RecordImage takes over what the load answers, not `picture`, which stays the caller's to
    // release.
    return RecordImage(measuringDestination_->LoadImageFromObject(picture, mode, &place));
}

}  // namespace print
